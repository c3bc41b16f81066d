/*
 * Sets up the garden phase from tables: strokes along three arrows, ten moves that pair a stroke
 * with animations, and the moods of the cloud. DragPhase receives them all as kScript, while the
 * methods here add the scene, a chain of timed sounds for the opening, hints and praise. Praise
 * and the resting pose both depend on moveIndex, the number of finished moves.
 */
#include "babycare/drag_phases.h"
#include "babycare/father_and_baby.h"

namespace kelmorath::babycare {
namespace {

using namespace father;

constexpr Arrow kCurved{{"common_right_roundNew.png", {524, 311}}, {"common_right_round_White.png", {524, 311}}};
constexpr Arrow kStraight{{kLeftArrowPicture, {512, 310}}, {"common_right_White.png", {512, 250}}};
constexpr Arrow kUpright{{kUpArrowPicture, {712, 350}}, {"common_up_White.png", {712, 350}}};

// clang-format off
//                       arrow      flip        star        mark        path
const Stroke kCurveLeft {kCurved,   Flip::None, {652, 369}, {429, 361}, {{631, 311}, {538, 255}, {447, 317}}};
// The way back flips the same picture and lists its partner's checkpoints in reverse, because they
// are crossed in the order given.
const Stroke kCurveRight{kCurved,   Flip::X,    {401, 369}, {621, 360}, {{447, 317}, {538, 255}, {631, 311}}};
const Stroke kLeftward  {kStraight, Flip::None, {642, 309}, {422, 307}, {{563, 309}, {517, 309}, {460, 309}}};
const Stroke kRightward {kStraight, Flip::X,    {384, 309}, {611, 309}, {{460, 309}, {517, 309}, {563, 309}}};
// y grows upward: the star is at 251, the checkpoints at 302, 339 and 394, and the mark at 441.
const Stroke kUpward    {kUpright,  Flip::None, {718, 251}, {714, 441}, {{716, 302}, {714, 339}, {711, 394}}};
const Stroke kDownward  {kUpright,  Flip::Y,    {719, 469}, {715, 266}, {{711, 394}, {714, 339}, {716, 302}}};

constexpr const char* kIdleOnTheLeft = "p_34_35_right_idle_with_iblink";
constexpr const char* kAcross = "p_34_35_right_to_left";

// DragScript::moves has a fixed extent, so there must be exactly CommonControl::kDots entries. The
// order matters too: kCurveLeft leaves the baby in a pose on the left, and the kCurveRight after
// it starts from there with kAcross.
const Move kMoves[] = {
    {kCurveLeft,  {{kToLeft}, kIdleOnTheLeft}},
    {kCurveRight, {{kAcross, kFromRight}, kIdle}},
    {kLeftward,   {{kToLeft, kFromLeft}, kIdle}},
    {kRightward,  {{kToRight, kFromRight}, kIdle}},
    {kUpward,     {{kUp, kIdle}, kStill}},
    {kDownward,   {{kDown}, kIdle}},
    {kCurveLeft,  {{kToLeft, kIdleOnTheLeft}, "p_34_35_right_idle"}},
    {kCurveRight, {{kAcross, kFromRight}, kIdle}},
    {kLeftward,   {{kToLeft, kFromLeft}, kIdle}},
    {kRightward,  {{kToRight, kFromRight}, kIdle}},
};
// clang-format on

const Mood kMoods[] = {
    {"Calm", kLooksCalm, "View_16_kid calm.mp3"},
    {"Smiling", kLooksPleased, "View_18_kid smiling.mp3"},
    {"Giggling", kLooksHappy, "View_16_kid giggling.mp3", {"View_16_let me make him happy.mp3"}},
    {"Laughing", kLooksHappy, "View_16_kid laughing.mp3", {"View_16_wow the baby is enjoying a bit.mp3"}},
    {"Laughing", kLooksOverjoyed, "View_16_kid laughing.mp3"},
};

// The spans only point to kMoves and kMoods, so both tables must outlive the script. As
// checkpointScale stays 0, a checkpoint counts once the finger's box contains its point.
const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Angry", .firstLook = kLooksTearful},
    .proxy = {.picture = kWhiteStarPicture, .scale = 3.5, .z = -1, .opacity = 255},
    .testsCopy = false,
    .star = {600, 280},
    .mark = {446, 285},
    .celebrationZ = 100000,
};

} // namespace

Phase16::Phase16() : DragPhase({2, kGoodMorning, &como56}, kScript) {}

void Phase16::addScenery() {
    createBackground(this, "Ph16_ipad-bg.png");
    character = addCharacter(kSkeleton, {520, 130}, 1, kIdle);
    addShadows(character, -80);
}

void Phase16::playOpening() {
    // The face exists this early only because kScript names a firstLook; otherwise MoodCloud makes
    // it in voice().
    PrintAllAnimation(cloud->face);
    audio().playEffect("View_16_let me play with the baby in the garden.mp3");
    playInstructionVocal(kMoveTheKid);
    scheduleOnce(&Phase16::start_Sound, 2.2);
    swingHand(6.6, {656, 380}, {542, 120}, {418, 394});
}

void Phase16::start_Sound() {
    audio().playEffect("View_16_i shall rock the baby.mp3");
    scheduleOnce(&Phase16::start_Timer, 1.7);
}

// Runs 3.9 seconds after the opening (2.2, then 1.7), so Random_Thinking follows at 4.9.
void Phase16::start_Timer() {
    audio().playEffect("View_16_aww i have to be very carefull.mp3");
    startClock(19);
    scheduleOnce(&Phase16::Random_Thinking, 1.0);
    playLater(1.8, kFollowTheArrow, 2.4);
}

void Phase16::showSecondHint() {
    swingHand(0.2, {418, 394}, {502, 120}, {606, 380});
}

void Phase16::onMoveCompleted() {
    // moveIndex already includes the move just finished, so praise comes after moves 2, 4, 6, 8
    // and 10.
    const bool thereAndBack = moveIndex % 2 == 0;
    if (thereAndBack) random_Vocal();
    if (moveIndex == std::ssize(kMoves)) scheduleOnce(&Phase16::end_Sound, 1.2);
}

void Phase16::random_Vocal() {
    playOneOf(kShortPraise);
    PlayVocalSmiling(0.5);
}

/// Rests where the last move has left the baby.
void Phase16::idle_effect() {
    // Move holds its stroke by reference, so comparing addresses tells which stroke it was: after
    // move 7 this is &kCurveLeft. Before the first move it is null and the last pose below is
    // taken.
    const Stroke* last = moveIndex > 0 ? &kMoves[moveIndex - 1].stroke : nullptr;
    const char* idle = last == &kCurveLeft    ? "p_2_mom_with_baby_normal_to_right_idle_i_blink"
                       : last == &kCurveRight ? "p_2_mom_with_baby_normal_to_left_idle_i_blink"
                                              : "p_2_mom_with_baby_left_to_right_idle_i_blink";
    character->setAnimation(kTrack, idle, Loop::Yes);
}

} // namespace kelmorath::babycare
