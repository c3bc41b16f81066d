/*
 * Describes a drag game as data, in which a baby is tossed up and caught again, and adds the
 * scenery, sounds and hints around it. The constructor gives kScript to DragPhase, and the methods
 * here supply what is particular to this phase.
 */
#include "babycare/drag_phases.h"

namespace kelmorath::babycare {
namespace {

constexpr Arrow kUpright{.body = {kUpArrowPicture, {278, 364}}};

// clang-format off
//                     arrow     flip        star        mark        path
const Stroke kUpward  {kUpright, Flip::None, {285, 248}, {284, 457}, {{282, 292}, {281, 354}, {278, 414}}};
// The same arrow turned over, with the upward checkpoints in reverse: y runs 414, 354, 292.
const Stroke kDownward{kUpright, Flip::Y,    {284, 482}, {285, 273}, {{278, 414}, {281, 354}, {282, 292}}};
// clang-format on

constexpr const char* kCatches = "P_13_38_baby_up_to_down";
constexpr const char* kIdleInTears = "P_13_38_idle_mom_cry";

const Move kToss{kUpward, {{"P_13_38_baby_Down_to_up"}, "P_13_38_baby_Down_to_up_idle_iblink"}};
const Move kCatchInTears{kDownward, {{kCatches}, kIdleInTears}};
const Move kCatch{kDownward, {{kCatches}, "P_13_38_idle_mom_with_iblink"}};

// Five tosses, each followed by a catch. Just the first catch falls back to the tearful idle; the
// later four end in the other one.
const Move kMoves[] = {kToss, kCatchInTears, kToss, kCatch, kToss, kCatch, kToss, kCatch, kToss, kCatch};

const Mood kMoods[] = {
    {"Sobbing", kLooksTearful, "P10_kid sobbing.mp3", {"P10_aww the little baby is sobbing.mp3"}, console},
    {"Crying", kLooksTearful, "Ph2_kid crying.mp3", kWorriedLines, console},
    {"Calm", kLooksCalm, "P10_kid calm.mp3", {"P10_this made the baby calm.mp3"}},
    {"Smiling", kLooksHappy, "P10_kid laughing.mp3", {"P10_the baby is smilling now.mp3"}, admire},
};

const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Angry"},
    .voiceDelay = 0.5,
    .proxy = {.picture = kSpotPicture, .scale = 4, .z = 100, .opacity = 3},
    .checkpointScale = 1,
    .lift = Lift::Cancels,
    .star = kUpward.star,
    .mark = {341, 358},
    .grabClip = "Other button.mp3",
};

} // namespace

Phase10::Phase10() : DragPhase({7, kBabyPlay, &com}, kScript) {}

void Phase10::addScenery() {
    addLivingRoom();
    character = addCharacter("Level-8MomBaby", {538, 175}, 1, kIdleInTears);
}

void Phase10::playOpening() {
    pulseStar();
    startClock(20);
    scheduleOnce(&Phase10::FirstSound, 0.3);
    playInstructionVocal(kMoveTheKid);
    scheduleOnce(&Phase10::Random_Thinking, 3.5);
    slideHand(5.5, {255, 228}, {255, 454});
}

// Called 0.3 seconds into the opening, so the arrow line follows at 5.8 and plays for 2.6 at most.
void Phase10::FirstSound() {
    audio().stopAllEffects();
    audio().playEffect("P10_aww what's wrong with the baby let me play with the baby now.mp3");
    playLater(5.5, kFollowTheArrow, 2.6);
}

void Phase10::showSecondHint() {
    // Slides downward, for the catch, where the opening's hand went up.
    slideHand(0, {254, 462}, {254, 267});
}

void Phase10::onMoveCompleted() {
    audio().playEffect("P8_swing & pick.mp3");
    // The swing sounds after each move, but a spoken line is added only when a stage has ended.
    if (endedStage()) random_Vocal();
}

} // namespace kelmorath::babycare
