/*
 * Runs a prize wheel from its single spin to the change of scene. The wheel turns by a random
 * number of prize steps, and a timer calls showWheelPrize once it rests. That method finds the
 * prize by comparing places with the pointer, so the random number itself is not kept. Then
 * celebrate chains the enlarged prize, the particles and the chapter map in one action sequence.
 * Touch goes off at the spin, and showWheelPrize turns it on again only when no prize meets the
 * pointer.
 */
#include "navigation/spin_winning.h"

#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

/// In the wheel's own space.
constexpr Vec2 kPrizePlaces[] = {{300, 524}, {557, 433}, {307, 221}, {540, 283},
                                 {454, 519}, {205, 295}, {439, 194}, {201, 438}};
// The timer for the prize is derived from this too, so a change here moves both.
constexpr Seconds kSpinTime = 5.0;

} // namespace

void SpinWinning::init() {
    hidePromotion();
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);
    homeButton = createSprite(this, "Level.png", homeButtonPlace(), 100);
    add<ParticleSetup>(100);
    // Has to exist before Create_PlayArea, which shows the hint through it.
    tapHint = add<HintAnimation>(100);
    createBackground(this, "Spin_BG.png");
    Create_PlayArea();
    squeezeWidth();
}

void SpinWinning::Create_PlayArea() {
    wheelSprite = createSprite(this, "Spin_Spin1.png", {windowCenter().x, 437});
    wheelSprite->setRotation(20);
    // The prizes are children of the wheel and so turn with it. Pictures are numbered from 1, in
    // the order of the places.
    for (int number = 1; const Vec2 place : kPrizePlaces) {
        prizeSprites.push_back(createSprite(wheelSprite, getFormatedString("Spin_Object_%d.png", number++), place));
    }
    wheelPointer = createSprite(this, "Spin_Side_BTN.png", {771, 440});
    spinButton = createSprite(this, "Spin_spinBtn.png", {516, 434});
    tapHint->ShowTapHintHand(spinButton->position(), 0, 1.0);
}

bool SpinWinning::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(homeButton)) {
        pressHome();
        return false;
    }
    if (isHit(spinButton)) spin();
    return true;
}

void SpinWinning::pressHome() {
    // Also drops the timer that enables the back key, which could otherwise undo DisableKeyBack
    // below. The exit timer is set after this, so it is not among those dropped.
    unscheduleAll();
    stopActions();
    audio().stopAllEffects();
    TapSound();
    homeButton->run(pressFeedback());
    DisableKeyBack();
    DisableTouch();
    after(0.3, [this] { leaveWheel(); });
}

void SpinWinning::leaveWheel() {
    LoadingToLevel = 1;
    replaceScene(SceneId::LoadingScene);
}

void SpinWinning::spin() {
    constexpr int kFullTurns = 15;
    constexpr int kDegreesAPrize = 45;

    TapSound();
    TapEffect(spinButton);
    // Neither a second spin nor Home can cut in while the wheel turns.
    DisableTouch();
    tapHint->HideHint();
    after(0.3, playSpinVoice);
    // Eight prizes lie 45 degrees apart, so a multiple of 45 brings each prize to where one was
    // before. Drawing 3 gives 15 * 360 + 135 = 5535 degrees.
    wheelSprite->run(easeCircleInOut(rotateBy(kSpinTime, kFullTurns * 360 + kDegreesAPrize * randomBelow(101))));
    after(kSpinTime + 0.5, [this] { showWheelPrize(); });
}

void SpinWinning::playSpinVoice() {
    audio().playEffect("SPIN THE WHEEL.mp3");
}

void SpinWinning::showWheelPrize() {
    for (const Sprite* prize : prizeSprites) {
        // A prize's position is in wheel space and stays the same as the wheel turns. Going
        // through the screen gives its place after the turn, in this layer's space.
        const Vec2 place = fromScreen(wheelSprite->toScreen(prize->position()));
        if (Rect::around(place, {100, 100}).intersects(wheelPointer->boundingBox())) return celebrate(*prize, place);
    }
    // Only with pictures of the wrong size. The child must still be able to leave.
    EnableTouch();
}

void SpinWinning::celebrate(const Sprite& prize, Vec2 from) {
    Sprite* dimmer = createSprite(this, "PopUp_Bg.png", windowCenter(), 50);
    dimmer->setOpacity(0);
    dimmer->run(fadeTo(1.0, 200));

    Sprite* won = createSprite(this, prize.texture(), from, 50);
    won->setOpacity(0);
    // Hidden for 0.8 seconds while the screen dims, the prize appears at once where it stopped and
    // grows to the centre in 0.5. The burst follows at 1.3 seconds and the map at 2.5.
    won->run(sequence(delay(0.8), fadeIn(0), parallel(scaleTo(0.5, 1.2), moveTo(0.5, windowCenter())),
                      call([this] { burstPrizeParticles(); }), delay(1.2), call([this] { wheelToChapterMap(); })));
}

void SpinWinning::burstPrizeParticles() {
    AddParticle(this, "ToolCompletionPar.plist", windowCenter(), false, false, 55);
    audio().playEffect("PARTICLE.mp3");
    // Ten seconds outlast the 1.2 that are left before the scene changes.
    TouchMethod(10.0);
}

void SpinWinning::wheelToChapterMap() {
    replaceScene(SceneId::LevelScreen);
}

} // namespace kelmorath
