/*
 * Sets up the chapter map and turns a picked item into the next scene. Entering it puts the shared
 * level and story globals back to their starting values. A pick is recorded in globals by
 * notePick, and RedirectToPlayArea then chooses the scene from them, so the two must run in that
 * order.
 */
#include "navigation/level_screen.h"

#include "navigation/globals.h"
#include "navigation/more_app_button.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void LevelScreen::init() {
    LevelScreenIndex = RunningLevel = 0;
    View1Story = MNTStory = DLHLevel = SAFAlevel = 1;
    isGamePlayed = open_mini_game_work = false;

    MoreAppBTNCommon::addInCorner(*this);
    audio().playMusic(kMusic);
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);

    // The places repeat after five, so items 1 and 6 both use P1; the review stands alone, 60
    // above the centre.
    const Item chapters[] = {
        {"1. Pregnancy Time", P1},
        {"2. Baby Care", P2},
        {"3. Dad's Office", P3},
        {"4. Father & Son Time", P4},
        {"5. Father's Day In School", P5},
        {"6. Beach Enjoyment", P1},
        {"7. Dad's Little Helper", P2},
        {"8. Kid's Fun", P3},
        {"9. Mom Is Not At Home", P4},
        {"10. Signs Of Kelmorath", P5},
        {"11. Write A Review", windowCenter() + Vec2(0, 60)},
    };
    build("Setting_Home-Button.png", "MainLevelScreenThumb_%d.png", chapters, MainTainMainLS);
    // Taps are ignored while the background is busy.
    pageBackground->run(delay(2.0));
}

void LevelScreen::Start_Vocal() {
    demoClass::QevPromotion_ShowMoreButton();
}

bool LevelScreen::onTouchesBegan(const Touch& touch) {
    // While the background runs its action the touch is reported as handled and the base class
    // never sees it.
    return pageBackground->isBusy() || ThumbnailScreen::onTouchesBegan(touch);
}

void LevelScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    demoClass::QevPromotion_HideMoreButton();
    DisableTouch();
    DisableKeyBack();
    audio().stopAllEffects();
    UINevigate(1);
}

void LevelScreen::notePick(int index) {
    MainTainMainLS = index;
    // Recorded for the review item too, though RedirectToPlayArea sends that one past the
    // introduction.
    WhichIntroduction = chapterIntroduction(index);
}

void LevelScreen::RedirectToPlayArea() {
    replaceScene(MainTainMainLS == kReviewItem ? SceneId::WriteReview : SceneId::IntroductionScreen);
}

void LevelScreen::UINevigate(int button) {
    if (button == 1) replaceScene(SceneId::MainScreen);
}

} // namespace kelmorath
