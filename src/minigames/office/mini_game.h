#pragma once

#include "engine/scene/menu.h"
#include "minigames/office/covering_screen.h"

namespace kelmorath::office {

/// The office computer's menu. OK or the thumbnail starts the frog game; Back uncovers the office.
class mini_game final : public CoveringScreen {
public:
    using CoveringScreen::CoveringScreen;

private:
    void init() override;
    static void PlayOkPrompt();
    void start_touch() { EnableTouch(); }
    bool onTouchesBegan(const Touch& touch) override;
    static void Tap_Effect(Sprite* button);
    void pressOk();
    void pressBack();
    void myTap();

    // Steps that play no part in this edition.
    void go_mini_game() {}
    void remove_from_class() {}
    void actionfinished() {}
    void Tap_Effect(MenuItem* /*button*/) {}

    Layer* playArea = nullptr;
    Sprite* backdrop = nullptr;
    Sprite* dimmer = nullptr;
    Sprite* computerPicture = nullptr;
    Sprite* okButton = nullptr;
    Sprite* gameThumbnail = nullptr;
    Sprite* backButton = nullptr;
};

} // namespace kelmorath::office
