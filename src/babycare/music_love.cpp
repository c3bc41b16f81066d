/*
 * Runs a balancing game in which a note must stay within a sliding bar. start_Timer sets the bar
 * moving and turns on the tilt readings; steerNote shifts the note and compares it with the bar.
 * Contact starts a gauge that fills on a timer, along with a round of cheering, while being
 * outside costs mistakes. The phase stops through stopPlaying, either when the gauge is full or
 * when the overlay reports the end.
 */
#include "babycare/music_love.h"

namespace kelmorath::babycare {
namespace {

constexpr float kTrackY = 140;
constexpr float kBarY = 164;
constexpr float kBarLeft = 428, kBarRight = 600;
/// A note that passes one of these comes back at the other.
constexpr float kNoteLeft = 360, kNoteRight = 660;
// The gauge counts as full from here on, and fill_Progress then sets it to 100.
constexpr float kWinningPercent = 99;

constexpr const char* kCheers[] = {
    "View_7_great job.mp3",          "View_7_he is enjoying it.mp3",
    "View_7_keep doing it.mp3",      "View_7_the baby is having fun in the credle.mp3",
    "View_7_wow that's awesome.mp3",
};

// The visible bar and its hit box each run this with their own height. Equal times and ends keep
// them in step, so both must be started together.
Action slideToAndFro(float y) {
    return repeatForever(moveTo(2.0, {kBarRight, y}), moveTo(2.0, {kBarLeft, y}));
}

} // namespace

// ---- Building

void Phase77::init() {
    BabyPhase::init();
    overlay->addClosesButton();
    // Stays disabled during the opening, so that tilting does nothing before start_Timer.
    tiltListener = listen({.onTilt = [this](Vec2 tilt) { onAcceleration(tilt); }, .enabled = false});
    particleLayer = add<ParticleSetup>(100000);
    addLivingRoom();
    addCradle();
    addGauge();
    addTrack();
    playOpening();
}

void Phase77::onExit() {
    // Needed when the phase is left in the middle of play, before stopPlaying has turned the
    // readings off.
    input().setTiltEnabled(false);
}

void Phase77::addCradle() {
    createSprite(this, "View_7_tools-shadow-3.png", {535, 260});
    createSprite(this, "View_7_tolls-1.png", {512, 274});
    babySkeleton = addCharacter("phase_5_baby", {532, 125}, 0.5, "crying ani");
    // Puts the baby below the front picture of the cradle, which has z 2.
    babySkeleton->setZ(1);
    createSprite(this, "View_7_tolls-2.png", {512, 274}, 2);

    Sprite* toy = createSprite(this, "View_7_toy-1.png", {512, 870}, 2);
    // Hangs the toy by the middle of its top edge, so that the rotation swings it like a pendulum.
    toy->setAnchor({0.5, 1});
    toy->run(repeatForever(rotateTo(1.5, 2), rotateTo(1.5, -2)));
}

void Phase77::addGauge() {
    createSprite(this, "View_7_progresspanal-1.png", {150, 387}, 2);
    createSprite(this, "View_7_poogresspanal-button-3.png", {100, 580}, 9);
    musicProgress = add<ProgressBar>(8, "View_7_progresspamal-2.png", ProgressBar::Fills::Upward);
    musicProgress->setPosition({150, 351});
}

void Phase77::addTrack() {
    createSprite(this, "View_7_panal-1.png", {512, kTrackY}, 2);
    movingBar = createSprite(this, "View_7_panal-2.png", {kBarLeft, 168}, 3);
    // steerNote tests this sprite and not the visible bar, so its scale sets how forgiving the
    // game is.
    barHitBox = createSprite(this, "View_7_Dummypanel.png", {kBarLeft, kTrackY}, -1);
    barHitBox->setScale(0.8);
    noteSign = createSprite(this, "View_7_panal-button-3.png", {512, kTrackY}, 3);

    const std::vector<std::string> tilts{"View_7_indication-1.png", "View_7_indication-2.png"};
    tiltIndicator = createSprite(this, tilts.front(), {512, 285}, 3);
    tiltIndicator->run(repeatForever(animateFrames(tilts, 0.5)));
}

void Phase77::playOpening() {
    audio().playEffect("new_let's find out what is the baby doing in the cradle.mp3");
    playInstructionVocal("Make the music symbol stay in the bar.mp3");
    scheduleOnce(&Phase77::start_Timer, 3.0);
    if (randomBelow(2) == 1) {
        playLater(3.8, "new_keep the notation sign within the bar or you'll loose the chance .mp3", 4.5);
    } else {
        playLater(3.5, "new_keep the notation sign within the bar .mp3", 3.0);
    }
}

void Phase77::start_Timer() {
    movingBar->run(slideToAndFro(kBarY));
    barHitBox->run(slideToAndFro(kTrackY));
    tiltIndicator->setPosition(kParked);
    startClock(12);
    tiltListener->enabled = true;
    input().setTiltEnabled(true);
}

// ---- Steering

/// The shifts of half a second's readings add up, which makes the note glide.
void Phase77::steerNote(float shift) {
    noteSign->run(moveBy(0.5, {shift, 0}));
    if (noteSign->x() > kNoteRight) {
        noteSign->setX(kNoteLeft);
    } else if (noteSign->x() < kNoteLeft) {
        noteSign->setX(kNoteRight);
    }

    // noteInBar is not cleared when the note leaves; it marks a round of cheering that is under
    // way. A note that stays inside therefore starts a new round only after setAcelometer has run.
    const bool inside = barHitBox->boundingBox().intersects(noteSign->boundingBox());
    if (inside && !noteInBar) enterBar();
    if (!inside && !missCooldown) missBar();
}

void Phase77::enterBar() {
    noteInBar = true;
    // Adds one percent every 0.3 seconds, so a gauge starting at 0 needs 99 steps, or 29.7
    // seconds.
    schedule(&Phase77::fill_Progress, 0.3);
    scheduleOnce(&Phase77::random_Expression, 0.1);
    audio().playEffect(kidSoundToggle ? "View_7_kid lift-right shake laugh.mp3" : "View_7_kid jump.mp3");
}

void Phase77::missBar() {
    // Set before anything else, so that the next readings do not count the same miss again.
    missCooldown = true;
    overlay->wrongAction();
    // Asked after wrongAction, so that a mistake that ends the phase also stops the tilt and the
    // gauge.
    overlay->hasEnded() ? stopPlaying() : scheduleOnce(&Phase77::setAcelometer1, 1.0);
}

/// Once started it goes on by itself, in the bar or out of it.
void Phase77::fill_Progress() {
    // The end may come from elsewhere between two steps, so each step checks before it adds
    // anything.
    if (overlay->hasEnded()) return stopPlaying();
    musicProgress->setPercent(musicProgress->percent() + 1);
    if (musicProgress->percent() < kWinningPercent) return;

    musicProgress->setPercent(100);
    stopPlaying();
    overlay->displayLevelCompletePopup();
    audio().playEffect("View_7_you made baby more happy.mp3");
}

void Phase77::stopPlaying() {
    input().setTiltEnabled(false);
    unschedule(&Phase77::fill_Progress);
}

// ---- Cheering

void Phase77::random_Expression() {
    random_Vocal();
    // The exchange lets this happen once only. A second pass would add another endless jump on top
    // of the first.
    if (!std::exchange(cheeredUp, true)) {
        babySkeleton->addAnimation(kTrack, "final happy with blink", Loop::Yes);
        babySkeleton->run(repeatForever(jumpBy(1.0, {0, 0}, 30, 1)));
    }
    // A round lasts about 4.1 seconds from enterBar: 0.1 to get here, 3.0 to idle_Effects and 1.0
    // to setAcelometer.
    scheduleOnce(&Phase77::idle_Effects, 3.0);
}

void Phase77::random_Vocal() {
    playOneOf(kCheers);
}

void Phase77::idle_Effects() {
    scheduleOnce(&Phase77::setAcelometer, 1.0);
}

void Phase77::setAcelometer() {
    // Lets steerNote call enterBar again. The toggle below makes the next round use the other
    // laugh.
    noteInBar = false;
    kidSoundToggle = !kidSoundToggle;
}

} // namespace kelmorath::babycare
