/*
 * Plays the office scene in two stages, Standing and Seated, up to the opening of the computer
 * menu. The boy is dragged to the chair, where seatBoy() moves the scene on; a drag that ends
 * elsewhere puts him back. Then two taps on the keyboard light a monitor slot each, and the third
 * opens mini_game over this scene. Touch is blocked for a while after the seating and after each
 * tap, and open_mini_game_work keeps the office quiet while the menu covers it.
 */
#include "minigames/office/phase_7.h"

#include "minigames/office/mini_game.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {
namespace {

constexpr int kOverlayZ = 100000;

// In the play area.
constexpr Vec2 kBoyPlace{638, -131};
// The boy's position lies 350 below the finger: a touch at (500, 450) puts him at (500, 100).
constexpr Vec2 kBoyToFinger{0, 350};
constexpr Rect kChair{{443, 433}, {100, 100}};
constexpr Vec2 kKeyboard{280, 327};

/// The father's slots that the taps on the keyboard light up in turn. The next tap opens the computer.
constexpr const char* kMonitorSlots[] = {"3-11", "Layer 631"};

constexpr Seconds kBeforeWelcome = 0.5;
constexpr Seconds kWelcome = 2.66;
constexpr Seconds kInstruction = 1.83;

} // namespace

void phase_7::init() {
    open_mini_game_work = false;
    squeezeWidth();
    settingPanel = add<SettingPanel>(kOverlayZ);
    Food_view_Particle = add<ParticleSetup>(kOverlayZ);
    hintLayer = add<HintAnimation>(kOverlayZ);
    hintLayer->OneWayHintAnimation(0.1, {663 - I5_Width, 163}, {470 - I5_Width, 422}, kEndlessly, 1.0);

    playArea = add<Layer>();
    playArea->setPosition({-(I5_Width + 2), 0});
    background = createSprite(playArea, "phase_7_Background.png", windowCenter() + Vec2(I5_Width, 0));
    addFigures();
    addArrows();
    // Never shown, this sprite has two jobs: it follows the finger to test for the chair, and
    // afterwards lies on the keyboard as the target for taps.
    dragProxy = createSprite(playArea, "close1.png", kKeyboard - 30.F, 10);
    dragProxy->setScale(7);
    dragProxy->setVisible(false);

    // The sum, 0.5 + 2.66 + 1.83 = 4.99 s, is made of the same waits as the sequence that follows,
    // which ends by enabling input.
    lockOpening(kBeforeWelcome + kWelcome + kInstruction);
    run(sequence(delay(kBeforeWelcome), SoundAction::create("Let's have some fun in dad's office.mp3", kWelcome),
                 SoundAction::create("seat on the chair.mp3", kInstruction), call(EnableOfficeTouch)));
}

void phase_7::addFigures() {
    dadSkeleton = createSkeletonAnimation(playArea, "daddy's office celebration", 1, {537, -54}, 1);
    dadSkeleton->setAnimation(1, "Dad_EB", Loop::Yes);
    for (const char* slot : kMonitorSlots) HideSlot(dadSkeleton, slot);

    boySkeleton = createSkeletonAnimation(playArea, "Boy_cross_Idle", 1, kBoyPlace, 1);
    boySkeleton->setAnimation(1, "Idle", Loop::Yes);
}

void phase_7::addArrows() {
    keyboardArrow = createHidden(playArea, "arrow (4).png", {374, 491}, 100);
    keyboardArrow->run(repeatForever(jumpBy(0.5, {0, 0}, 20, 1)));

    chairArrow = createSprite(playArea, "arrow (4).png", {511, 537}, 100);
    chairArrow->setRotation(40);
    chairArrow->setVisible(false);
    chairArrow->run(repeatForever(moveBy(0.2, {-20, 0}), moveBy(0.2, {20, 0})));
}

void phase_7::EnableOfficeTouch() {
    input().setEnabled(true);
}

void phase_7::blockTouch(Seconds duration) {
    DisableTouch();
    scheduleOnce(&phase_7::start_touch, duration);
}

// ---- Touches

bool phase_7::onTouchesBegan(const Touch& /*touch*/) {
    if (open_mini_game_work) return true;
    if (officeStage == Stage::Standing && isHit(boySkeleton)) pickBoyUp();
    if (officeStage == Stage::Seated && isHit(dragProxy)) tapKeyboard();
    return true;
}

void phase_7::onTouchesMoved(const Touch& touch) {
    if (!boyDragging) return;
    const Vec2 areaTouchPoint = playArea->fromScreen(touch.point);
    dragProxy->setPosition(areaTouchPoint);
    boySkeleton->setPosition(areaTouchPoint - kBoyToFinger);
    // Seating clears boyDragging, so the rest of the same drag does nothing and lifting the finger
    // does not put the boy back.
    if (dragProxy->boundingBox().intersects(kChair)) seatBoy();
}

void phase_7::onTouchesEnded(const Touch& /*touch*/) {
    settingPanel->setVisible(true);
    if (boyDragging) putBoyBack();
}

/// The exit popup has come between, and the finger that held the boy has lifted unheard.
void phase_7::onResume() {
    if (boyDragging) putBoyBack();
}

// ---- The chair

void phase_7::pickBoyUp() {
    boyDragging = true;
    TapButtonSound();
    hintLayer->HideHint();
    settingPanel->setVisible(false);
    keyboardArrow->setScale(0);
    chairArrow->setVisible(true);
}

void phase_7::putBoyBack() {
    boyDragging = false;
    keyboardArrow->setScale(1);
    chairArrow->setVisible(false);
    dragProxy->setPosition(kKeyboard);
    boySkeleton->setPosition(kBoyPlace);
}

void phase_7::seatBoy() {
    constexpr Seconds kSettling = 1.3;
    boyDragging = false;
    officeStage = Stage::Seated;
    settingPanel->setVisible(true);
    chairArrow->setVisible(false);
    chairArrow->setPosition(kParked);
    boySkeleton->setScale(0);
    dadSkeleton->setAnimation(1, "Idle_EB", Loop::Yes);

    audio().playEffect("tap the keyboard.mp3");
    keyboardArrow->setVisible(true);
    // pickBoyUp() has set the arrow's scale to 0, so it needs scaling back to 1. That happens
    // after 1.3 s, just as blockTouch() lets taps through.
    keyboardArrow->run(sequence(delay(kSettling), place({279, 396}), scaleTo(0, 1)));
    dragProxy->setPosition(kKeyboard);
    blockTouch(kSettling);
}

// ---- The computer

void phase_7::tapKeyboard() {
    audio().playEffect("Tap it again.mp3");
    audio().playEffect("Computer Key Tap.mp3");
    dadSkeleton->setAnimation(1, "Random");
    // keyTapCount goes up only in pc_work(), 0.1 s after the tap; the 1.5 s block keeps the next
    // tap from reading the old count. Taps 1 and 2 find 0 and 1 here; tap 3 finds 2 and opens the
    // computer, as does a tap after the return from it.
    if (keyTapCount < std::ssize(kMonitorSlots)) {
        after(0.1, [this] { pc_work(); });
        blockTouch(1.5);
    } else {
        DisableTouch();
        after(2.0, [this] {
            // Touch goes on again before the menu opens, so that it is on when the office is
            // uncovered; until then open_mini_game_work makes onTouchesBegan() ignore it.
            start_touch();
            open_mini_game();
        });
    }
}

void phase_7::pc_work() {
    ShowSlot(dadSkeleton, kMonitorSlots[keyTapCount++]);
}

void phase_7::open_mini_game() {
    open_mini_game_work = true;
    CoveringScreen::pushOver<mini_game>(*this, {keyboardArrow, settingPanel});
}

} // namespace kelmorath::office
