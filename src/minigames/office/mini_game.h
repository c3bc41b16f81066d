#pragma once

#include "minigames/office/covering_screen.h"

namespace kelmorath::office {

/// The office computer's menu. OK or the thumbnail starts the frog game; Back uncovers the office.
class mini_game final : public CoveringScreen {
public:
    using CoveringScreen::CoveringScreen;

private:
    void init() override;
    static void PlayOkPrompt();
    bool onTouchesBegan(const Touch& touch) override;
    static void Tap_Effect(Sprite* button);
    void pressOk();
    void pressBack();
    void myTap();

    Layer* playArea = nullptr;
    Sprite* backdrop = nullptr;
    Sprite* dimmer = nullptr;
    Sprite* computerPicture = nullptr;
    Sprite* okButton = nullptr;
    Sprite* gameThumbnail = nullptr;
    Sprite* backButton = nullptr;
};

} // namespace kelmorath::office
