#pragma once

#include "engine/scene/sprite.h"
#include "navigation/introductions.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// Shows and reads out the introduction that `WhichIntroduction` names, and then opens its scene.
class IntroductionScreen final : public SceneLayer {
private:
    void init() override;
    void Create_PlayArea();
    void narrate(const IntroductionScript& script);
    void PlayVocal1(const std::string& clip, Seconds wait);
    bool onTouchesBegan(const Touch& touch) override;
    /// The router.
    void ReplaceView();

    Sprite* skipButton = nullptr;
};

} // namespace kelmorath
