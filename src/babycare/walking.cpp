/*
 * Runs a walking game in which signs fall on two sides and a well-timed tap moves the baby one
 * step. menu_action judges a tap and passes it to takeStep or stumble. A step scrolls the path and
 * books the other leg's sign, so right and left alternate, while a stumble freezes the same sign
 * and lets it go on later. Each Leg's armed flag decides whether a tap counts, and stepCount picks
 * the stride, the first animation and the win.
 */
#include "babycare/walking.h"

namespace kelmorath::babycare {
namespace {

// Heights of the path pictures within the scenery layer. The layer rises by 1400 over the eight
// strides, which brings the lower ones into view.
constexpr float kPathYs[] = {384, -384, -1152, -1920, -2415};
/// How far the path scrolls at each step.
constexpr float kStrides[] = {200, 200, 100, 200, 200, 100, 200, 200};
// Must stay even. The right leg begins and the win is checked after a left step, so with an odd
// number the walk would run past the end of kStrides.
constexpr int kSteps = std::size(kStrides);

/// Just above the screen.
constexpr float kSignTop = 800;
/// From a tap until a button takes the next.
constexpr Seconds kRest = 1.3;

// The once part blinks and the loop stands still. idleState keeps a pointer to one of these three,
// so they must outlive the scene.
const Routine kFeetTogether{{"happy_idle_eyeblink"}, "happy_idle"};
const Routine kRightFootForward{{"walk_right_idel_with_eyeblink"}, "walk_right_idel"};
const Routine kLeftFootForward{{"walk_left_idel_with_eye_blink"}, "walk_left_idel"};

constexpr const char* kCheers[] = {"That's my boy.mp3", "Aha!! Having fun.mp3", "You're loving it.mp3"};

// The mark is a child of the sign, at its centre, and so travels with it.
Sprite* addMark(Sprite* sign, const char* picture) {
    return createHidden(sign, picture, sign->size() / 2.F);
}

void flash(Sprite* mark) {
    // Drops an earlier flash first, or its pending hide would cut this one short.
    mark->stopActions();
    mark->run(sequence(show(), delay(2.0), hide()));
}

} // namespace

// ---- Building

void Phase_20::init() {
    BabyPhase::init();
    addPath();
    addControls(left);
    addControls(right);
    left.greenBar->setFlippedX(true);
    left.sign->setVisible(false);

    createSprite(this, "horizontal_prg_panel.png", {510, 155});
    walkProgress = add<ProgressBar>(0, "horizontal_prg_panel_red_part.png", ProgressBar::Fills::Rightward);
    walkProgress->setPosition({510, 155});

    createSprite(this, kShadowPicture, {505, 310});
    idleState = &kFeetTogether;
    babySkeleton = addCharacter("Phase_14_baby", {500, 250}, 0.88, idleState->thenLoops);
    // Draws the interval once, 4, 5 or 6 seconds, and keeps it for the whole scene.
    schedule(&Phase_20::CommonAnimation, 4 + randomBelow(3));

    particleLayer = add<ParticleSetup>();
    hintLayer = add<HintAnimation>(100);
    dimCover = createSprite(this, "BlackBg.png", {488, 351}, 1000);
    dimCover->setOpacity(0);
    playOpening();
}

void Phase_20::addPath() {
    sceneryLayer = add<Layer>();
    sceneryLayer->setSize({1024, 3294});
    for (int number = 1; const float y : kPathYs) {
        createSprite(sceneryLayer, getFormatedString("Phase_31_Back_%d.png", number++), 512, y);
    }
}

void Phase_20::addControls(Leg& leg) {
    createSprite(this, "#3_ph_20_brown_panel.png", leg.laneX, 385);
    leg.sign = createSprite(this, "#3_ph_20_leg_object.png", leg.laneX, kSignTop);
    leg.hitMark = addMark(leg.sign, kTickPicture);
    leg.missMark = addMark(leg.sign, kCrossPicture);
    leg.greenBar = createSprite(this, "#3_ph_20_green_pipe.png", leg.barX, 238);

    auto* menu = add<Menu>();
    menu->setPosition({leg.buttonX, 255});
    leg.button = menu->addItem(leg.buttonPicture, [this](MenuItem& item) { menu_action(item); });
    leg.button->setTag(leg.buttonTag);
}

/// The first sign stops on its bar and waits, in a spotlight, for the child to try the button.
void Phase_20::playOpening() {
    startClock(12);
    right.armed = true;
    // This sign moves once and stays, with no repeat. The cover is busy for 2.8 s, its delay
    // included, so taps count only after the spotlight is in place.
    right.sign->run(moveTo(2.0, {957, 236}));
    dimCover->run(sequence(delay(2.0), fadeIn(0.8)));
    hintLayer->ShowTapHintHand({819, 274}, 0, 3.0);

    audio().playEffect("new_let's help the baby to walk.mp3");
    playInstructionVocal("tap on the foot buttons at the exact time.mp3");
    playLater(1.3, "new_when the feed sign passes the green bar tap on the button.mp3", 3.5);
}

// ---- The falling signs

void Phase_20::dropSign(Leg& leg) {
    // Starts at 1000, above kSignTop, and is shown after 0.5 s, when it has come down to about
    // 786. Later rounds start from kSignTop. The fall repeats until a step stops it, and letting a
    // sign go by costs nothing.
    leg.armed = true;
    leg.sign->setPosition({leg.laneX, 1000});
    leg.sign->run(sequence(delay(0.5), show()));
    leg.sign->run(repeatForever(moveTo(2.5, {leg.laneX, -70}), delay(0.2), place({leg.laneX, kSignTop})));
}

void Phase_20::resumeSign(Leg& leg) {
    leg.armed = true;
    leg.sign->resume();
}

// ---- A tap

void Phase_20::menu_action(MenuItem& item) {
    Leg& leg = item.tag() == right.buttonTag ? right : left;
    // The cover's fade, the rest after a tap and the end of the game all block a tap here.
    if (!leg.armed || dimCover->isBusy() || overlay->hasEnded()) return;

    // Cleared before anything else, so a quick second tap on the same button is ignored.
    leg.armed = false;
    TapSound();
    hintLayer->HideHint();
    // The turn takes 1.1 s in all, so the button is upright again before kRest is over.
    leg.button->run(sequence(rotateTo(0.5, leg.buttonTurn), delay(0.1), rotateTo(0.5, 0)));
    // Sign and bar are both children of this scene, so their boxes can be compared directly. Any
    // overlap counts as a hit.
    leg.sign->boundingBox().intersects(leg.greenBar->boundingBox()) ? takeStep(leg) : stumble(leg);
}

void Phase_20::stumble(Leg& leg) {
    audio().playEffect("i have to be carefull.mp3");
    flash(leg.missMark);
    // Pausing keeps the endless fall intact for resumeSign; stopping the actions would lose it.
    leg.sign->pause();
    scheduleOnce(&leg == &right ? &Phase_20::RightLegCrossResume : &Phase_20::LeftLegCrossResume, kRest);
    overlay->wrongAction();
}

void Phase_20::takeStep(Leg& leg) {
    leg.sign->stopActions();
    leg.sign->run(sequence(delay(2.0), hide()));
    flash(leg.hitMark);
    audio().playEffect("foot stap single.mp3");
    // Reads the stride for this step and then counts it. followRightStep and followLeftStep run
    // later and rely on the new count. The eighth step reads index 7, and as it arms neither leg,
    // no ninth can follow.
    sceneryLayer->run(moveBy(leg.scrollTime, {0, kStrides[stepCount++]}));

    scheduleOnce(&Phase_20::progressbar, 0.1);
    particleLayer->ResetParticle(false, windowCenter(), 0.1);
    scheduleOnce(&Phase_20::particle_sound, 0.2);
    scheduleOnce(&Phase_20::starting_sound, 0.5);
    &leg == &right ? followRightStep() : followLeftStep();
    if (randomBelow(2) == 0) speak(randomOf(kCheers));
}

// The first step sets out from feet together and needs its own clip. The cover fades on each right
// step, though it is already clear after the first.
void Phase_20::followRightStep() {
    const bool firstStep = stepCount == 1;
    dimCover->run(fadeOut(0.5));
    scheduleOnce(firstStep ? &Phase_20::BackEalk : &Phase_20::RightWalk, 0.1);
    scheduleOnce(&Phase_20::LeftLegCrossResumeBegin, kRest);
    scheduleOnce(&Phase_20::start_walking_Sound, 1.5);
}

void Phase_20::followLeftStep() {
    scheduleOnce(&Phase_20::LeftWalk, 0.1);
    if (stepCount < kSteps) return scheduleOnce(&Phase_20::RightLegCrossResumeBegin, kRest);

    // Marked as soon as the eighth step lands, 2.6 s before the popup.
    overlay->markWon();
    scheduleOnce(&Phase_20::complete_sound, 2.0);
    scheduleOnce(&Phase_20::CompleteAnimation, 2.5);
    scheduleOnce(&Phase_20::complete_level, 2.6);
}

void Phase_20::progressbar() {
    // Each step adds 12.5. The float literal matters: whole-number division would add 12 and leave
    // the bar at 96. The sum starts from the current reading, so the previous run must have
    // finished.
    walkProgress->run(progressTo(1.5, walkProgress->percent() + 100.F / kSteps));
}

// clang-format off
void Phase_20::particle_sound() { audio().playEffect("particle 3.mp3"); }
void Phase_20::start_walking_Sound() { audio().playEffect("the baby has to start walking now.mp3"); }
void Phase_20::complete_sound() { audio().playEffect("aw the baby is also enjoying.mp3"); }
void Phase_20::complete_level() { overlay->displayLevelCompletePopup(); }

// ---- The baby

void Phase_20::BackEalk() { walk("walk_right", kRightFootForward); }
void Phase_20::RightWalk() { walk("walk_left_to_right", kRightFootForward); }
void Phase_20::LeftWalk() { walk("walk_right_to_left", kLeftFootForward); }
// clang-format on

void Phase_20::walk(const char* animation, const Routine& standing) {
    // Plays the step and then loops the new stance. idleState follows, so that the next blink
    // matches the foot in front.
    Routine{{animation}, standing.thenLoops}.play(babySkeleton);
    idleState = &standing;
}

void Phase_20::CommonAnimation() {
    idleState->queue(babySkeleton);
}

void Phase_20::CompleteAnimation() {
    babySkeleton->addAnimation(kTrack, "happy_nack_movment", Loop::Yes);
}

} // namespace kelmorath::babycare
