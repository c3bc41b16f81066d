/*
 * Scripts ten alternating drags, a push to the left and a pull back to the right, while the baby's
 * mood goes from sobbing to sleeping. The tables make up one drag script, which the DragPhase base
 * plays. The base calls addScenery and then playOpening once, showSecondHint at the second move,
 * and onMoveCompleted after each finished drag. The class itself adds only scenery, timing and
 * sound.
 */
#include "babycare/drag_phases.h"
#include "toolkit/jelly_effects.h"

namespace kelmorath::babycare {
namespace {

constexpr Arrow kLevel{.body = {kLeftArrowPicture, {196, 274}}};

// clang-format off
//                      arrow   flip        star        mark        path
const Stroke kLeftward {kLevel, Flip::None, {323, 274}, {94, 274},  {{277, 272}, {194, 277}, {118, 275}}};
// The way back: the same three path points in reverse order, with the arrow flipped.
const Stroke kRightward{kLevel, Flip::X,    {69, 274},  {298, 274}, {{118, 275}, {194, 277}, {277, 272}}};
// clang-format on

constexpr const char* kPushes = "Phase_29_front_walk_forword_with_trolly";
constexpr const char* kPulls = "Phase_29_front_walk_back_with_trolly";
constexpr const char* kIdleInTears = "Phase_29_idle_cry_with_iblink";

const Move kPushInTears{kLeftward, {{kPushes}, "Phase_29_front_walk_forword_with_trolly_idle_cry"}};
const Move kPullInTears{kRightward, {{kPulls}, kIdleInTears}};
const Move kPush{kLeftward, {{kPushes}, "Phase_29_front_walk_forword_with_trolly_idle"}};
const Move kPull{kRightward, {{kPulls}, "Phase_29_idle_with_iblink"}};

// Pushes and pulls have to alternate, starting with a push, since onMoveCompleted tells them apart
// by the parity of moveIndex.
const Move kMoves[] = {kPushInTears, kPullInTears, kPushInTears, kPull, kPush, kPull, kPush, kPull, kPush, kPull};

const Mood kMoods[] = {
    {"Sobbing", kLooksTearful, "Ph2_kid sobbing.mp3", {"Ph2_why are you sobbing.mp3"}, [] { PlayVocalCrying(1.0); }},
    {"Crying", kLooksTearful, "P40_kid crying.mp3", kWorriedLines, console},
    {"Sleepy", kLooksSleepy, "View_4_kid_sleepy.mp3", {"View_4_aww the baby is sleepy now.mp3"}, beProud},
    {"Sleeping", kLooksAsleep, "ph11_kid sleeping.mp3", {"ph11_the baby is sleeping now.mp3"}, nullptr, kQueued},
};

constexpr const char* kFirstLines[] = {
    "P40_let's go in the garden with your prame.mp3",
    "P40_let me rock your prame for sometime.mp3",
    "P40_i will rock your prame.mp3",
};

// DragPhase keeps a reference to this script, not a copy, so it has to outlive the phase.
const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Angry", .babyLoop = Loop::No},
    .voiceDelay = 0.5,
    .proxy = {kSpotPicture, 4},
    .checkpointScale = 1,
    .lift = Lift::Cancels,
    .star = {350, 260},
    .mark = {341, 358},
    .hiddenStarAnswers = true,
};

} // namespace

Phase40::Phase40() : DragPhase({6, kBabyRide, &com11}, kScript) {}

void Phase40::addScenery() {
    createBackground(this, "View_40_bgi-pad.png");
    character = addCharacter("view-11", {669, 147}, 0.8, kIdleInTears);
}

void Phase40::playOpening() {
    // Here it is the star that throbs from the start, and the tick stands still.
    okMark->stopActions();
    JellyEffects::Indication_Circle(startStar, 0.2, 0);

    startClock(20);
    // FirstSound at 0.3 s leads to the instruction at 2.8 s and resetSound at 4.8 s, just before
    // the mood appears at 5 s. The arrow follows 1.5 s later, at 6.5 s, when the hand sets out
    // too.
    scheduleOnce(&Phase40::FirstSound, 0.3);
    playInstructionVocal("Move the stroller as per direction.mp3");
    scheduleOnce(&Phase40::Random_Thinking, 5.0);
    slideHand(6.5, {330, 240}, {56, 240});
}

void Phase40::FirstSound() {
    audio().stopAllEffects();
    playOneOf(kFirstLines);
    voiceBusy = true;
    scheduleOnce(&Phase40::instructionSound, 2.5);
}

void Phase40::instructionSound() {
    playOneOf(kArrowInstructions);
    scheduleOnce(&Phase40::resetSound, 2.0);
}

void Phase40::showSecondHint() {
    // No wait is needed, because display_Arrow calls this once the arrow is up.
    slideHand(0, {49, 244}, {309, 244});
}

void Phase40::onMoveCompleted() {
    // The move is already counted: after the second drag, a pull, moveIndex is 2 and 2 % 2 is 0.
    const bool pulled = moveIndex % 2 == 0;
    audio().playEffect(pulled ? "P40_trolley drag left.mp3" : "P40_trolley drag right.mp3");
    if (pulled) random_Vocal();
}

void Phase40::random_Vocal() {
    praise(randomOf(kPraise), 2.0);
}

} // namespace kelmorath::babycare
