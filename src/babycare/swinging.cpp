/*
 * Runs a drag game in which a child is swung sideways four times and then lifted and lowered three
 * times. DragPhase works from kScript, and Phase_38 adds the timed opening, the compliments and
 * the idle animation. The two share moveIndex, which picks the compliment and tells whether the
 * child is now held up. That state, liftedUp, selects the idle queued after a pause in the drag.
 */
#include "babycare/drag_phases.h"
#include "engine/scene/director.h"

namespace kelmorath::babycare {
namespace {

constexpr Arrow kLevel{.body = {kLeftArrowPicture, {505, 330}}};
constexpr Arrow kUpright{.body = {kUpArrowPicture, {801, 382}}};

// clang-format off
//                           arrow     flip        star        mark        path
const Stroke kRightward     {kLevel,   Flip::Both, {375, 331}, {604, 329}, {{476, 330}, {516, 330}, {555, 330}}};
const Stroke kLeftward      {kLevel,   Flip::Y,    {635, 330}, {407, 329}, {{555, 330}, {516, 330}, {476, 330}}};
// Differs from kRightward by a few units in the star's place. It borrows that stroke's path, so it
// must be defined after it.
const Stroke kRightwardAgain{kLevel,   Flip::Both, {377, 330}, {604, 329}, kRightward.path};
const Stroke kUpward        {kUpright, Flip::None, {810, 262}, {802, 473}, {{802, 324}, {802, 384}, {802, 438}}};
const Stroke kDownward      {kUpright, Flip::Y,    {810, 499}, {801, 293}, {{802, 438}, {802, 384}, {802, 324}}};
// clang-format on

constexpr const char* kIdle = "p_32_normal_idle_with_iblink";
constexpr const char* kIdleLiftedUp = "p_32_take_normal_to_up_idle_With_iblink";
// The clips are named for the side opposite to the stroke: a drag to the right plays
// `p_32_normal_to_left`. Both halves are here, so the swing ends back in the middle.
const Routine kSwingRight{.once = {"p_32_normal_to_left", "p_32_left_to_normal"}};
const Routine kSwingLeft{.once = {"p_32normal_to_right", "p_32right_to_normal"}};
// Has no way back of its own: the child stays up until kLower, so each lift in kMoves is followed
// by a lowering.
const Routine kLift{.once = {"p_32_take_normal_to_up"}};
const Routine kLower{.once = {"p_32_take_up_to_normal"}};

const Move kMoves[] = {
    {kRightward, kSwingRight}, {kLeftward, kSwingLeft}, {kRightwardAgain, kSwingRight},
    {kLeftward, kSwingLeft},   {kUpward, kLift},        {kDownward, kLower},
    {kUpward, kLift},          {kDownward, kLower},     {kUpward, kLift},
    {kDownward, kLower},
};

struct Compliment {
    // Counts finished moves from 1, as moveIndex does in onMoveCompleted. Moves 1, 3, 5 and 8 have
    // no entry and pass without a compliment.
    int afterMove;
    const char* clip;
    Seconds busyFor = 2.0;
};

constexpr Compliment kCompliments[] = {
    {2, "aww let me play with you now.mp3", 3.0}, {4, "hope you are having fun.mp3"}, {6, "yeas you are loving it.mp3"},
    {7, "it shows from your face.mp3"},           {9, "i am happy too.mp3"},          {10, "good.mp3"},
};

const Mood kMoods[] = {
    {"Calm", kLooksCalm, "View_16_kid calm.mp3", {"View_1_aww good you are calm and quite now.mp3"}},
    {"Smiling", kLooksPleased, "View_18_kid smiling.mp3", {"View_1_you are smiling.mp3"}, admire},
    {"Giggling", kLooksHappy, "kid giggling.mp3", {"aha you are giggling.mp3"}, admire},
    {"Laughing", kLooksOverjoyed, "P8_kid laughing.mp3", {"aww this makes you laugh.mp3"}, admire},
};

const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Clam", .faceRotation = -30},
    .voiceDelay = 0.5,
    .proxy = {kSpotPicture, 4},
    .checkpointScale = 1,
    .crossing = DragTracker::Crossing::ClearOfTheFirst,
    .lift = Lift::Pauses,
    .star = kRightward.star,
    .mark = kRightward.mark,
    .hiddenStarAnswers = true,
    .grabClip = "Tap Button.mp3",
    .wrongMark = kCrossPicture,
    .lockout = 1.0,
    .bursts = false,
};

} // namespace

Phase_38::Phase_38() : DragPhase({5, kSwinging, &com38}, kScript) {}

void Phase_38::addScenery() {
    createBackground(this, "background-Phase38.png");
    character = addCharacter("Mom-Level1-3-4-5-9", {519, 147}, 1, kIdle);
    addShadows(character, -72);
}

void Phase_38::playOpening() {
    startClock(20);
    scheduleOnce(&Phase_38::firstSound38, 0.5);
    playInstructionVocal(kMoveTheKid);
    scheduleOnce(&Phase_38::Random_Thinking, 7.0);
    slideHand(8.5, {365, 300}, {620, 300});
}

// Cuts off earlier effects so the opening line is heard alone. The instruction follows 5 s later,
// 5.5 s into the opening.
void Phase_38::firstSound38() {
    audio().stopAllEffects();
    audio().playEffect("aww i was busy the whole day couldn't give you the time.mp3");
    scheduleOnce(&Phase_38::instructionSound, 5.0);
}

void Phase_38::showSecondHint() {
    slideHand(0, {620, 300}, {365, 300});
}

void Phase_38::onDragBegan() {
    unschedule(&Phase_38::idleEffectOfMom);
}

// Books the return to idle for 2 s ahead. The animation is chosen when the timer fires, so it
// reflects a lift finished in the meantime.
void Phase_38::onTouchesMoved(const Touch& touch) {
    DragPhase::onTouchesMoved(touch);
    scheduleOnce(&Phase_38::idleEffectOfMom, 2.0);
}

void Phase_38::onMoveCompleted() {
    audio().playEffect("left-right drag.mp3");
    // Compares addresses, not contents, so a lift must name kUpward itself in kMoves; an equal
    // copy would not count. At moveIndex 5 the entry is kMoves[4], a lift, and at 6 it is
    // kMoves[5], which clears the flag.
    liftedUp = &kMoves[moveIndex - 1].stroke == &kUpward;
    for (const Compliment& compliment : kCompliments) {
        if (compliment.afterMove == moveIndex) SoundPlay38(compliment.clip, compliment.busyFor, 0);
    }
}

void Phase_38::SoundPlay38(const std::string& clip, Seconds busyFor, int loop) {
    praise(clip, busyFor, loop != 0 ? Loop::Yes : Loop::No);
}

// Adds to the track instead of replacing what plays there, so a lift or swing can finish first.
void Phase_38::idleEffectOfMom() {
    character->addAnimation(kTrack, liftedUp ? kIdleLiftedUp : kIdle, Loop::Yes);
}

// The flag is cleared first because idleEffectOfMom reads it to pick the animation.
void Phase_38::normalPlace() {
    liftedUp = false;
    idleEffectOfMom();
}

void Phase_38::menuCloseCallback() {
    director().end();
}

} // namespace kelmorath::babycare
