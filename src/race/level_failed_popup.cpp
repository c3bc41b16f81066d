/*
 * Announces a lost level with sounds and parts that pop in one after another, and carries out the
 * answer. IsLevelFailed is true from init until press clears it at an answer, or onExit when there
 * was none. An answer goes through press, which shuts input off and runs it after the button's
 * pulse.
 */
#include "race/level_failed_popup.h"

#include "race/globals.h"
#include "race/level_settings.h"

namespace kelmorath::race {

void Level_Failed_Popup::init() {
    hidePromotion();
    IsLevelFailed = true;
    particleLayer = add<ParticleSetup>(1000);
    homeHotSpot = add<Sprite>(100);
    homeHotSpot->setPosition({396.19, 257.14});

    createSprite(this, "Complete_PopupBg.png", windowCenter());
    // The waits of 0.3, 0.4 and 0.5 seconds bring in panel, text and button in turn; the last has
    // its full size at 0.7.
    popIn("Popup_Car_Race_Replaypopup.png", {512, 434}, 0, 0.3);
    popIn("Replay_text_Car_Race.png", {512, 514}, 0, 0.4);
    replayButton = popIn("REplay_Car_Race_btn.png", {518.02, 402.97}, 50, 0.5);

    run(sequence(delay(0.09), SoundAction::create("Sorry level failed.mp3", 1.38),
                 SoundAction::create("Try again!.mp3", 1.12)));
    input().setEnabled(true);
}

/// The child may also leave by the home button, without an answer.
void Level_Failed_Popup::onExit() {
    IsLevelFailed = false;
}

Sprite* Level_Failed_Popup::popIn(const char* picture, Vec2 position, int z, Seconds wait) {
    Sprite* sprite = createSprite(this, picture, position, z);
    sprite->setScale(0);
    sprite->run(sequence(delay(wait), easeElasticIn(scaleTo(0.2, 1), 0.2)));
    return sprite;
}

// Hiding lasts until a touch ends, which shows both again.
void Level_Failed_Popup::showTouchTargets(bool shown) {
    homeHotSpot->setVisible(shown);
    replayButton->setVisible(shown);
}

bool Level_Failed_Popup::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(homeHotSpot)) {
        press(homeHotSpot, [this] { returnToChapterMap(); });
    } else if (isHit(replayButton)) {
        press(replayButton, [this] { replayRaceLevel(); });
    } else {
        return true;
    }
    return false;
}

void Level_Failed_Popup::press(Sprite* button, std::function<void()> answer) {
    unscheduleAll();
    // Ends the sound sequence from init, so that a line not yet begun stays unsaid.
    stopActions();
    Tap_Sound();
    input().setEnabled(false); // Until the end of the fade.
    IsLevelFailed = false;
    button->run(sequence(pressFeedback(), call(std::move(answer))));
}

void Level_Failed_Popup::replayRaceLevel() {
    // The global still names the lost level: 2 gives Phase12_CarRaceView.
    replaceScene(levelSettings(which_car_level).scene);
}

} // namespace kelmorath::race
