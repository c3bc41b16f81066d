#pragma once

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "minigames/office/covering_screen.h"

namespace kelmorath::office {

/// "Game Paused", over the frog game: Play goes on with it, Replay starts a new one, Home opens the chapter map.
class PauseScreen final : public CoveringScreen {
public:
    using CoveringScreen::CoveringScreen;

private:
    void init() override;
    void addButtons();
    void onExit() override;

    void press(MenuItem* button);
    void fun_Disable_Buttond();
    void fun_PlayAction();
    void fun_RePlayAction();
    void fun_HomeAction();
    void fun_ShareAction();
    void fun_SoundAction();
    void fun_play();
    void fun_Replay();
    void fun_home();

    Sprite* dimmer = nullptr;
    Sprite* pauseBox = nullptr;
    Label* titleLabel = nullptr;
    Menu* playMenu = nullptr;
    Menu* replayMenu = nullptr;
    Menu* homeMenu = nullptr;
    MenuItem* playButton = nullptr;
    MenuItem* replayButton = nullptr;
    MenuItem* homeButton = nullptr;
    // This edition puts these two in no menu, so the screen itself owns them.
    std::shared_ptr<MenuItem> shareButton;
    std::shared_ptr<MenuItem> soundButton;
};

} // namespace kelmorath::office
