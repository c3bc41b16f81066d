/*
 * Sets up and runs a drag game of ten strokes in which a parent and child move about a living
 * room. One table, kScript, gathers the moves, moods and settings for DragPhase, and Phase42 adds
 * the scenery, the opening, a second hint and the sounds that depend on how many moves are done.
 * The spoken opening is a chain in which each step schedules the next, so its delays add up. Later
 * tables use earlier ones, so their order matters.
 */
#include "babycare/drag_phases.h"
#include "babycare/father_and_baby.h"

namespace kelmorath::babycare {
namespace {

using namespace father;

constexpr const char* kGlowPicture = "up-down_White.png";

// Positive degrees turn clockwise: at 45 the upward arrow points up and to the right, as
// kNorthEast needs, and at -45 up and to the left.
constexpr Arrow uprightTurnedBy(float degrees) {
    return {{kUpArrowPicture, {365, 359}, degrees}, {kGlowPicture, {365, 359}, degrees}};
}

constexpr Arrow kUpright = uprightTurnedBy(0);
constexpr Arrow kFalling = uprightTurnedBy(-45);
constexpr Arrow kRising = uprightTurnedBy(45);
// The glow picture stands upright, so it takes a quarter turn to lie along this arrow.
constexpr Arrow kLevel{{kLeftArrowPicture, {512, 275}}, {kGlowPicture, {512, 250}, 90}};

constexpr const char* kCheers[] = {
    "View_42_good.mp3",
    "View_42_hehe.mp3",
    "View_42_i told you you are love it.mp3",
    "View_42_so do i.mp3",
    "View_42_you are surely love it.mp3",
};

// clang-format off
//                      arrow     flip        star        mark        path
const Stroke kDownward {kUpright, Flip::Y,    {371, 478}, {365, 267}, {{370, 428}, {368, 347}, {365, 281}}};
// Y grows upward, from the star at 254 to the mark at 450. The path is kDownward's, in reverse.
const Stroke kUpward   {kUpright, Flip::None, {373, 254}, {366, 450}, {{365, 281}, {368, 347}, {370, 428}}};
const Stroke kLeftward {kLevel,   Flip::None, {643, 275}, {417, 275}, {{582, 274}, {512, 275}, {438, 275}}};
const Stroke kRightward{kLevel,   Flip::X,    {383, 276}, {606, 276}, {{438, 275}, {512, 275}, {582, 275}}};
const Stroke kSouthEast{kFalling, Flip::Y,    {288, 449}, {428, 296}, {{313, 406}, {366, 357}, {419, 304}}};
const Stroke kNorthWest{kFalling, Flip::None, {456, 282}, {304, 424}, {{419, 304}, {366, 357}, {313, 406}}};
const Stroke kSouthWest{kRising,  Flip::Y,    {454, 438}, {300, 299}, {{415, 407}, {368, 357}, {310, 305}}};
const Stroke kNorthEast{kRising,  Flip::None, {287, 269}, {429, 425}, {{310, 305}, {368, 357}, {415, 407}}};

// Moves 2, 4, 6 and 8 carry kCheers. The tenth has none, as onMoveCompleted adds the closing line
// there.
const Move kMoves[] = {
    {kDownward,  {{kDown}, kIdle}},
    {kUpward,    {{kUp}, kIdle}, kCheers},
    {kLeftward,  {{kToLeft, kFromLeft}, kIdle}},
    {kRightward, {{kToRight, kFromRight}, kIdle}, kCheers},
    {kSouthEast, {{kDownRight, "p_34_35_mom_with_baby_take_left_down_to_idle"}, kIdle}},
    {kNorthWest, {{kToLeft, kFromLeft}, kIdle}, kCheers},
    {kDownward,  {{kDown}, kIdle}},
    {kUpward,    {{kUp}, kIdle}, kCheers},
    {kSouthWest, {{kDownLeft, "p_34_35_mom_with_baby_take_right_down_to_idle"}, kIdle}},
    {kNorthEast, {{kToRight, kFromRight}, kIdle}},
};
// clang-format on

const Mood kSmiling{"Smiling", kLooksHappy, "Ph2_kid smiling.mp3", {"Ph2_you are smiling.mp3"}, admire};

const Mood kMoods[] = {
    {"Sobbing", kLooksTearful, "Ph2_kid sobbing.mp3", {"Ph2_why are you sobbing.mp3"}},
    {"Crying", kLooksTearful, "Ph2_kid crying.mp3", {"Ph2_stop crying my dear.mp3"}, console},
    {"Calm", kLooksCalm, "Ph2_kid calm.mp3", {"Ph2_aww good you are calm and quite now.mp3"}},
    kSmiling,
    kSmiling,
};

const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Angry", .firstLook = kLooksTearful},
    .proxy = {.picture = kWhiteStarPicture, .scale = 3.5, .z = -1, .opacity = 255},
    .crossing = DragTracker::Crossing::NoTurningBack,
    .testsCopy = false,
    .star = {600, 280},
    .mark = {446, 285},
    .grabClip = "Other button.mp3",
    .celebrationZ = 100000,
};

} // namespace

Phase42::Phase42() : DragPhase({4, kNoFun, &como12}, kScript) {}

void Phase42::addScenery() {
    addLivingRoom();
    createSprite(this, "VIew_42_dog.png", {480, 370});
    createSprite(this, "VIew_42_book.png", {730, 370});
    createSprite(this, "VIew_42_rat.png", {850, 270});
    character = addCharacter(kSkeleton, {511, 147}, 1, kIdle);
    addShadows(character, -80);
}

void Phase42::playOpening() {
    scheduleOnce(&Phase42::playtime_Start, 0.1);
    playInstructionVocal(kMoveTheKid);
    slideHand(6.6, {343, 467}, {343, 252});
}

void Phase42::playtime_Start() {
    audio().playEffect("View_42_let's play in the room.mp3");
    scheduleOnce(&Phase42::playtime_Start1, 2.0);
}

// Comes 2.1 s into the opening. Random_Thinking follows at 4.6 s.
void Phase42::playtime_Start1() {
    playOneOf(kArrowInstructions);
    startClock(16);
    scheduleOnce(&Phase42::Random_Thinking, 2.5);
}

// Slides upward, like the second move, where the opening's hand slid down like the first.
void Phase42::showSecondHint() {
    slideHand(0, {343, 232}, {343, 437});
}

// moveIndex already includes the move just finished: it is 1 after the first and 10 after the
// last.
void Phase42::onMoveCompleted() {
    if (moveIndex == 1) audio().playEffect("View_16_left-right drag.mp3");
    if (moveIndex == std::ssize(kMoves)) after(0.2, [] { audio().playEffect("View_42_it was such a great time.mp3"); });
}

// The dice are rolled only when mayBlink holds, and then one call in three blinks once and settles
// into kStill.
void Phase42::randomEyeBlink() {
    if (mayBlink && randomBelow(3) == 0) Routine{{kIdle}, kStill}.queue(character);
}

} // namespace kelmorath::babycare
