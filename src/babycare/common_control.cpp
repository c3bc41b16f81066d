/*
 * Keeps the score of a baby-care phase and decides how it ends. Successes light dots and mistakes
 * light crosses; a full turn of the clock also counts as a mistake, through the same wrongAction.
 * The outcome leaves Open once, for won or lost, and hasEnded then turns away later reports, which
 * keeps the dot and cross indices in range. The tenth dot and the third cross each shut off the
 * phase's touch and schedule a result popup.
 */
#include "babycare/common_control.h"

#include "babycare/views.h"
#include "navigation/exit_popup.h"
#include "navigation/globals.h"

namespace kelmorath::babycare {
namespace {

constexpr int kLastPhase = kIntroducedPhases[kBabyCareItem];
constexpr float kCrossXs[] = {726, 784, 840};
/// In the bar's own points, grouped by the baby's four moods.
constexpr float kDotXs[] = {109, 130, 248, 269, 387, 408, 428, 547, 570, 591};
constexpr float kFullTurn = 360;
constexpr float kLastQuarter = 270;
constexpr const char* kMistakeClip = "New_Red button.mp3";
/// Marks a cross, and its light, as counted.
constexpr int kCountedTag = 2;

} // namespace

void CommonControl::init() {
    textures().clear();
    hidePromotion();
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);
    input().setEnabled(true);

    sparkle = AddParticle(this, "touchParticle.plist", kParked, true, false, 0);
    createClock();
    addClosesButton();
    createPopup();
    addCornerButtons();
}

/// This edition keeps Next and Previous out of reach.
void CommonControl::addCornerButtons() {
    const float outOfReach = windowSize().y - 3000000;
    homeButton = createSprite(this, "Level.png", homeButtonPlace());
    nextButton = createSprite(this, "Setting_Next-Button.png", windowSize().x - homeButton->x(), outOfReach);
    previousButton = createSprite(this, "Setting_Previous.png", homeButton->x(), outOfReach);
    // Opacity 0 also disables the button, since isPressed accepts nothing but 255.
    if (WhichBabyBornActivity == 1) previousButton->setOpacity(0);
    if (WhichBabyBornActivity == kLastPhase) nextButton->setOpacity(0);
}

// ---- The clock

void CommonControl::createClock() {
    clock = createSprite(this, "clock.png", {937 + I5_Width, 696});
    const Vec2 center = clock->size() / 2.F;
    const auto addHand = [&](const char* picture) {
        Sprite* hand = createSprite(clock, picture, center - Vec2(2, 0));
        hand->setAnchor({0.5, 0});
        return hand;
    };
    addHand("kato_1.png")->setRotation(90);
    movingHand = addHand("kato_2.png");
    createSprite(clock, "middal-part.png", center, 10000);
}

void CommonControl::startTimer() {
    // One tick turns the hand by one degree. At the default 16 s a tick comes about every 0.044 s;
    // after setTimerValue(60) it is 75 / 360, about 0.208 s.
    if (!hasEnded()) schedule(&CommonControl::runTimer, timerValue / kFullTurn);
}

void CommonControl::runTimer() {
    movingHand->setRotation(movingHand->rotation() + 1);
    // The exact comparison holds because the hand moves from 0 in whole degrees, which a float
    // stores without rounding: 359 + 1 is 360.
    if (movingHand->rotation() == kFullTurn) {
        movingHand->setRotation(0);
        TapEffect(clock);
        wrongAction();
    }

    // With two crosses counted, the next full turn loses the phase, so the warning starts at 270
    // degrees.
    const bool aboutToLose = movingHand->rotation() >= kLastQuarter && mistakeCount == kCrosses - 1;
    if (!aboutToLose) return;
    if (ticking == 0) ticking = audio().playEffect("Time clock.mp3", Loop::Yes);
    if (!clock->isBusy()) TapEffect(clock);
}

// ---- Mistakes

void CommonControl::addClosesButton() {
    mistakeCount = 0;
    for (int i = 0; i < kCrosses; ++i) {
        Sprite* unlit = createSprite(this, "close_button.png", {kCrossXs[i] + static_cast<float>(I5_Width), 718});
        // The lit cross is a child of the unlit one, so moving or hiding the unlit sprite carries
        // it along.
        crosses[i] = {unlit, createHidden(unlit, "close_on.png", unlit->size() / 2.F)};
    }
}

void CommonControl::setClosesButtonPosition(Vec2 first) {
    // Evenly 55 apart, unlike the default places: a first x of 700 gives 700, 755 and 810.
    for (int i = 0; i < kCrosses; ++i) crosses[i].unlit->setPosition(first + Vec2(55 * i, 0));
}

void CommonControl::hideClosesButton(bool hidden) {
    for (const Cross& cross : crosses) cross.unlit->setVisible(!hidden);
}

// Leaves the outcome alone, so a phase that is already lost stays lost.
void CommonControl::resetWrongIndicationButton() {
    mistakeCount = 0;
    for (const Cross& cross : crosses) cross.lit->setVisible(false);
}

void CommonControl::wrongAction() {
    sparkle->stop();
    if (hasEnded()) return;

    // Counts 0, 1 and 2 pick the crosses. The third mistake makes the count 3, and markLost raises
    // it to 4; the check above keeps that 4 from being used as an index.
    const Cross& cross = crosses.at(mistakeCount++);
    TapEffect(cross.unlit);
    for (Sprite* part : {cross.unlit, cross.lit}) part->setTag(kCountedTag);
    cross.lit->setVisible(true);
    audio().playEffect(kMistakeClip);
    if (mistakeCount == kCrosses) markLost();
}

void CommonControl::markLost() {
    outcome = Outcome::Lost;
    mistakeCount = kFailedCount;
    DisableTouch();
    disablePhaseTouch();
    audio().playEffect(kMistakeClip);
    unschedule(&CommonControl::runTimer);
    audio().stopEffect(ticking);
    scheduleOnce(&CommonControl::displayLevelFailedPopup, 1.25);
}

// ---- Successes

void CommonControl::addProgressBar(const std::string& /*ignoredPicture*/) {
    progressBar = createSprite(this, progressBarPicture(Current_View), {512, 163});
    dots.clear();
    for (const float x : kDotXs) dots.push_back(createSprite(progressBar, "ph24_progress-paneldote.png", x, 45));
    resetProgressBar();
}

void CommonControl::hideProgressBar(bool hidden) {
    if (progressBar) progressBar->setVisible(!hidden);
}

void CommonControl::resetProgressBar() {
    dotCount = 0;
    for (Sprite* dot : dots) dot->setVisible(false);
}

void CommonControl::fillProgress() {
    sparkle->stop();
    if (hasEnded()) return;

    audio().playEffect("ph11_left-right drag.mp3");
    // Needs addProgressBar to have run: dots is empty until then, and at() would throw.
    dots.at(dotCount++)->setVisible(true);
    if (dotCount < kDots) return;
    // Has to come before the scheduling below, because its unscheduleAll would drop the popup.
    markWon();
    scheduleOnce(&CommonControl::displayLevelCompletePopup, 3.0);
}

void CommonControl::markWon() {
    if (hasEnded()) return;
    outcome = Outcome::Won;
    disablePhaseTouch();
    unscheduleAll();
}

void CommonControl::disablePhaseTouch() {
    // The cast yields null when the overlay runs on a scene of its own, with no phase to stop.
    if (auto* phase = dynamic_cast<SceneLayer*>(parent())) phase->DisableTouch();
}

// ---- Touch. The overlay sees every touch before the phase does, and swallows none.

bool CommonControl::isPressed(const Sprite* button) const {
    return isHit(button) && button->opacity() == 255;
}

bool CommonControl::onTouchesBegan(const Touch& /*touch*/) {
    // The overlay gets the touch first, so the sparkle is already at the finger when a phase
    // restarts it.
    sparkle->setPosition(touchPoint);
    if (isPressed(homeButton)) {
        pressHome();
    } else if (isPressed(nextButton)) {
        stepPhase(nextButton, +1);
    } else if (isPressed(previousButton)) {
        stepPhase(previousButton, -1);
    }
    return true;
}

void CommonControl::onTouchesMoved(const Touch& /*touch*/) {
    sparkle->setPosition(touchPoint);
}

void CommonControl::onTouchesEnded(const Touch& /*touch*/) {
    sparkle->stop();
}

void CommonControl::press(Node* button) {
    TapEffect(button);
    TapSound();
    input().setEnabled(false);
}

void CommonControl::pressHome() {
    press(homeButton);
    after(0.4, [this] {
        input().setEnabled(true);
        // The result may have come meanwhile, and the exit popup's No would wake the finished phase.
        if (!popup->isVisible()) ExitPopup::open(*this);
    });
}

void CommonControl::stepPhase(Sprite* button, int step) {
    audio().stopAllEffects();
    // Pending moves, clock ticks and popups are dropped on both layers before the delay below is
    // set, so none of them fires during it.
    for (Node* layer : {parent(), static_cast<Node*>(this)}) {
        layer->unscheduleAll();
        layer->stopActions();
    }
    press(button);
    WhichBabyBornActivity += step;
    after(0.4, [this] { NextPrevAction(); });
}

void CommonControl::NextPrevAction() {
    WhichIntroduction = kBabyCareList + WhichBabyBornActivity;
    replaceScene(SceneId::IntroductionScreen);
}

} // namespace kelmorath::babycare
