#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath::kidsfun {

/// The result of a jogging run, with Replay and Home. It starts in the won state, and takes every touch.
class PopupCommon final : public SceneLayer {
public:
    PopupCommon() : SceneLayer("Other button.mp3") {}

    void CallLevelInJoggingCompleted();
    void CallLevelFailed();
    void CallTimeOver();
    void CallLevelCompleted();

private:
    struct State {
        const char* title;
        float titleScale;
        bool offersReplay;
        bool offersNext;
    };

    void init() override;
    void enter(const State& state);
    bool onTouchesBegan(const Touch& touch) override;
    bool press(Sprite* button);
    void replay();

    Sprite* dimmer = nullptr;
    Sprite* popupBox = nullptr;
    Label* titleLabel = nullptr;
    Sprite* replayButton = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
};

} // namespace kelmorath::kidsfun
