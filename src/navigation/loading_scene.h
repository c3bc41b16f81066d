#pragma once

#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// An interlude of 2.2 s with an interstitial ad, on the way to the screen that `LoadingToLevel` names.
class LoadingScene final : public SceneLayer {
public:
    LoadingScene() : SceneLayer("Other button.mp3") {}

    /// Starts a high hop on the next letter, while there is one.
    void TextEffect();

    void ShowUI() {}
    void HideUI() {}
    void CompletePhase() {}

private:
    void init() override;
    void addLetters();
    void addBar();
    static void showLoadingInterstitial();
    void Redirect();

    std::vector<Sprite*> letterSprites;
    std::size_t letterCursor = 0;
};

} // namespace kelmorath
