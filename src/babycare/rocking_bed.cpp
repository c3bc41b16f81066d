/*
 * Runs a drag game of ten strokes, right and left in turn, that rock a baby's bed. DragPhase
 * follows the drags from kScript, while Phase4 adds timers that bring the idle animation back
 * between them. A touch cancels those timers so that no idle is queued in mid-drag, and its end
 * starts the blink timer again. The character idles in tears until the overlay's progress passes a
 * threshold.
 */
#include "babycare/drag_phases.h"

namespace kelmorath::babycare {
namespace {

constexpr Arrow kCurved{.body = {.picture = "common_right_round.png", .position = {227, 333}, .scale = 1.5},
                        .glow = {.picture = "common_right_round_White.png", .position = {227, 333}, .scale = 1.5}};

// clang-format off
//                      arrow    flip        star        mark        path
const Stroke kRightward{kCurved, Flip::X,    {102, 394}, {325, 384}, {{150, 360}, {230, 295}, {292, 365}}};
// Like kRightward's, the path dips in the middle, from y 365 to 297 and up to 355, to follow the
// curved arrow.
const Stroke kLeftward {kCurved, Flip::None, {350, 384}, {127, 394}, {{304, 365}, {230, 297}, {167, 355}}};
// clang-format on

const Move kOut{
    kRightward,
    {.once = {"p_22_jula_normal_to_right_animations_with_iblink", "p_22_jula_right_to_nonmal_animations_with_iblink"}}};
// Goes out and returns to the middle, but names no loop to follow. The idle has to be queued
// separately, which idle_effect does.
const Move kBack{
    kLeftward,
    {.once = {"p_22_jula_nonmal_to_left_animations_with_iblink", "p_22_jula_left_to_normal_animations_with_iblink"}}};

const Move kMoves[] = {kOut, kBack, kOut, kBack, kOut, kBack, kOut, kBack, kOut, kBack};

const Routine kIdleInTears{{"p_22_idle_with_mom_iblink_cry"}, "p_22_idle_cry"};
const Routine kIdle{{"p_22_idle_with_mom_iblink"}, "p_22_idle"};
constexpr int kMovesInTears = 3;
constexpr Seconds kBlinkInterval = 5.0;

const Mood kMoods[] = {
    {"Sobbing", kLooksTearful, "Ph2_kid sobbing.mp3", {"Ph2_why are you sobbing.mp3"}, [] { PlayVocalCrying(1.0); }},
    {"Crying", kLooksTearful, "View_4_kid_cry.mp3", {"View_4_aww stop crying.mp3"}, console},
    {"Sleepy", kLooksSleepy, "View_4_kid_sleepy.mp3", {"View_4_aww the baby is sleepy now.mp3"}, beProud},
    {"Sleeping", kLooksAsleep, "ph11_kid sleeping.mp3", {"ph11_the baby is sleeping now.mp3"}},
};

/// One time in three, the father says nothing.
constexpr const char* kFirstLines[] = {"View_4_need to help the baby.mp3", "View_4_let me rock the rocking chair.mp3",
                                       ""};

const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Crying"},
    .voiceDelay = 0.5,
    .proxy = {.picture = kWhiteStarPicture, .scale = 2, .z = -100, .opacity = 255},
    .star = kRightward.star,
    .mark = {341, 370},
    .grabClip = "Other button.mp3",
    .wrongMark = kCrossPicture,
};

} // namespace

Phase4::Phase4() : DragPhase({9, kRockingBed, &como}, kScript) {}

void Phase4::addScenery() {
    addLivingRoom();
    // Starts on the looping part alone; the blink comes later, through idle_effect.
    character = addCharacter("Mom-Level1-3-4-5-9", {495, 115}, 1.1, kIdleInTears.thenLoops);
    addShadows(character, -60, 1);
}

// Leaves the clock stopped, since the first touch starts it. The hand ends at {327, 394}, close to
// the mark of the first stroke.
void Phase4::playOpening() {
    pulseStar();
    scheduleOnce(&Phase4::startPhaseSound, 0.3);
    playInstructionVocal("Move the bed in the direction.mp3");
    scheduleOnce(&Phase4::Random_Thinking, 1.8);
    swingHand(3.5, kRightward.star, {260, 150}, {327, 394});
    schedule(&Phase4::randomAni, kBlinkInterval);
}

// Silences whatever is playing before the first line. The arrow instruction comes 3.8 s later,
// also when the line drawn is the empty one.
void Phase4::startPhaseSound() {
    audio().stopAllEffects();
    playOneOf(kFirstLines);
    playLater(3.8, "new_look at the arrow and make the movement .mp3", 2.2);
}

void Phase4::showSecondHint() {
    swingHand(0, kLeftward.star, {260, 150}, {126, 397});
}

// std::exchange sets the flag and returns its old value, so the clock starts on the first touch
// and on no later one.
bool Phase4::onTouchesBegan(const Touch& touch) {
    unschedule(&Phase4::idle_effect);
    unschedule(&Phase4::randomAni);
    if (!std::exchange(clockStarted, true)) startClock(15);
    return DragPhase::onTouchesBegan(touch);
}

void Phase4::onTouchesEnded(const Touch& touch) {
    DragPhase::onTouchesEnded(touch);
    schedule(&Phase4::randomAni, kBlinkInterval);
}

void Phase4::set_Touch() {
    DragPhase::set_Touch();
    scheduleOnce(&Phase4::idle_effect, 0.3);
}

// The 3 s wait leaves time for the rocking clips before an idle is queued.
void Phase4::onMoveCompleted() {
    if (endedStage()) random_Vocal();
    scheduleOnce(&Phase4::idle_effect, 3.0);
}

// A progress value of 3 still gives the tearful idle; 4 is the first to give the calm one.
void Phase4::idle_effect() {
    (overlay->getProgressValue() > kMovesInTears ? kIdle : kIdleInTears).queue(character);
}

// Rolled every 5 s with a chance of one in five, so a blink comes about every 25 s on average.
void Phase4::randomAni() {
    if (randomBelow(5) == 0) idle_effect();
}

} // namespace kelmorath::babycare
