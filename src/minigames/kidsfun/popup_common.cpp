/*
 * Builds a result box once and then dresses it for one of four outcomes. init ends by entering the
 * won state, so a caller that wants another outcome calls its method afterwards. Each of these
 * methods hands a title and two flags to enter, which hides a button by scaling it to zero. A
 * touch is tried on Replay, then Home, then Next, and the first hit shuts out further input before
 * the delayed scene change.
 */
#include "minigames/kidsfun/popup_common.h"

#include "engine/files/store.h"
#include "engine/scene/director.h"
#include "minigames/kidsfun/jogging_view.h"
#include "toolkit/helpers.h"

namespace kelmorath::kidsfun {
namespace {

constexpr const char* kWonTitle = "congratulation You win!";
// Time between a tap and the scene change, the same for Replay and Home.
constexpr Seconds kPressTime = 0.3;

} // namespace

void PopupCommon::init() {
    constexpr int kDimmers = 3;

    hidePromotion();
    // Three copies lie on top of each other, and the member keeps only the last.
    for (int i = 0; i < kDimmers; ++i) dimmer = createSprite(this, "Complete_PopupBg.png", windowCenter());
    popupBox = createSprite(this, "level_popup.png", windowCenter());
    replayButton = createSprite(this, "Setting_Replay-Button.png", {642, 261});
    nextButton = createSprite(this, "Setting_Next-Button.png", kParked);
    nextButton->setScale(0);
    homeButton = createSprite(this, "Level.png", {382, 261});

    titleLabel = add<Label>(0, "Level Completed", FontName{"Big_Bottom_Cartoon.ttf"}, 42.F);
    titleLabel->setPosition({508, 533});
    titleLabel->setOutline(kBlack, 3);
    titleLabel->setShadow(kBlack, {3, -8});
    titleLabel->setAlignment(Label::Across::Center);

    touchListener->swallows = true;
    input().setEnabled(true);
    CallLevelInJoggingCompleted();
}

void PopupCommon::CallLevelInJoggingCompleted() {
    enter({.title = kWonTitle, .titleScale = 0.8, .offersReplay = true, .offersNext = true});
    // init ends with this method, so these positions and the effect on Home carry over to the
    // other outcomes, which change only the title and the scales.
    replayButton->setPosition({682, 261});
    homeButton->setPosition({342, 261});
    ScaleInOutEffect(homeButton);
}

void PopupCommon::CallLevelFailed() {
    enter({.title = "You lose try again!", .titleScale = 1, .offersReplay = true, .offersNext = false});
}

void PopupCommon::CallTimeOver() {
    enter({.title = "Time Over", .titleScale = 1, .offersReplay = true, .offersNext = false});
}

void PopupCommon::CallLevelCompleted() {
    enter({.title = kWonTitle, .titleScale = 0.8, .offersReplay = false, .offersNext = true});
}

void PopupCommon::enter(const State& state) {
    titleLabel->setText(state.title);
    titleLabel->setScale(state.titleScale);
    replayButton->setScale(state.offersReplay ? 1 : 0);
    // Only the scale changes here: Next keeps its parked position from init even when it is
    // offered.
    nextButton->setScale(state.offersNext ? 1 : 0);
}

bool PopupCommon::onTouchesBegan(const Touch& /*touch*/) {
    if (press(replayButton)) {
        replay();
    } else if (press(homeButton)) {
        after(kPressTime, [this] { returnToChapterMap(); });
    } else {
        press(nextButton); // The run is the chapter's last game, so Next stays parked and leads nowhere.
    }
    return true;
}

/// Whether the touch is on the button. If so, it is the last one that counts.
bool PopupCommon::press(Sprite* button) {
    if (!isHit(button)) return false;
    TapEffect(button);
    Tap_Sound();
    DisableKeyBack();
    DisableTouch();
    return true;
}

void PopupCommon::replay() {
    if (!dynamic_cast<JoggingView*>(director().runningScene()->layer())) return;
    store().set("isReplayRunner", true);
    after(kPressTime, [this] { replaceScene(SceneId::JoggingView); });
}

} // namespace kelmorath::kidsfun
