/*
 * Scripts ten drags, four level and then six upright, while the baby goes from crying to sleeping.
 * DragPhase plays the script and calls back here for the scenery, the opening, the second hint,
 * and the sounds and clock that go with a mood or a drag. The opening leaves the clock alone; the
 * first grab of the star starts it.
 */
#include "babycare/drag_phases.h"
#include "babycare/father_and_baby.h"

namespace kelmorath::babycare {
namespace {

using namespace father;

constexpr Arrow kLevel{.body = {kLeftArrowPicture, {491, 304}}};
// The left arrow turned by a quarter serves the upward moves; kDownward flips it along its own X
// axis to reverse it.
constexpr Arrow kUpright{.body = {kLeftArrowPicture, {639, 379}, 90}};

// The later paths need at least as many points as this one, five, because DragPhase makes its
// checkpoints from the first move and afterwards only repositions them.
const Stroke kLeftward{.arrow = kLevel,
                       .star = {620, 304},
                       .mark = {396, 304},
                       .path = {{548, 303}, {518, 303}, {487, 303}, {458, 303}, {434, 303}}};
const Stroke kRightward{.arrow = kLevel,
                        .flip = Flip::X,
                        .star = {364, 304},
                        .mark = {590, 305},
                        .path = {{431, 304}, {458, 301}, {488, 301}, {517, 302}, {548, 300}}};
const Stroke kUpward{.arrow = kUpright,
                     .star = {640, 250},
                     .mark = {640, 475},
                     .path = {{638, 309}, {638, 349}, {638, 379}, {638, 405}, {638, 432}}};
const Stroke kDownward{.arrow = kUpright,
                       .flip = Flip::X,
                       .star = {640, 504},
                       .mark = {640, 281},
                       .path = {{638, 458}, {638, 404}, {640, 380}, {639, 345}, {635, 318}}};
// Shares kUpward's path; only the star and mark differ, by a point or two.
const Stroke kUpwardAgain{.arrow = kUpright, .star = {640, 251}, .mark = {641, 477}, .path = kUpward.path};

// Single clips stand in lists because playOneOf draws from a list. Only the even moves name one,
// from the second to the tenth.
constexpr const char* kHmm[] = {"ph11_hmmmm.mp3"};
constexpr const char* kWow[] = {"ph11_wow.mp3"};
constexpr const char* kGoodJob[] = {"ph11_good job.mp3"};
constexpr const char* kWellDone[] = {"ph11_weldone.mp3"};

// clang-format off
const Move kMoves[] = {
    {kLeftward,    {{kDownLeft}, kIdle}},
    {kRightward,   {{kDownRight}, kIdle}, kHmm},
    {kLeftward,    {{kDownLeft}, kIdle}},
    {kRightward,   {{kDownRight}, kIdle}, kWow},
    {kUpward,      {{kUp}, kIdle}},
    {kDownward,    {{kDown}, kIdle}, kWow},
    {kUpwardAgain, {{kUp}, kIdle}},
    {kUpward,      {{kUp}, kIdle}, kGoodJob},
    {kDownward,    {{kDown}, kIdle}},
    {kUpwardAgain, {{kUp}, kIdle}, kWellDone},
};
// clang-format on

const Mood kMoods[] = {
    {"Crying", kLooksTearful, "ph11_kid bawling.mp3", {}, [] { PlayVocalCrying(1.3); }},
    {"Crying", kLooksTearful, "ph11_kid bawling.mp3", {}, [] { PlayVocalCrying(0.5); }},
    {"Sleepy", kLooksSleepy, "ph11_kid sleepy.mp3"},
    {"Sleeping", kLooksAsleep, "ph11_kid sleeping.mp3"},
};

// Star and mark are only starting places: display_Arrow moves both to the stroke's own. hideDelay
// has to stay below the 1 s after which the next arrow may appear, or hide_all would remove that
// arrow.
const DragScript kScript{
    .moves = kMoves,
    .moods = kMoods,
    .cloud = {.firstWord = "Crying",
              .firstLook = nullptr,
              .position = {205, 640},
              .anchor = {0.5, 0.5},
              .wordPosition = {100, 65},
              .grows = false},
    .proxy = {kStarPicture, 3},
    .checkpointScale = 1.2,
    .star = {548, 303},
    .mark = {435, 304},
    .hiddenStarAnswers = true,
    .wrongMark = kCrossPicture,
    .celebrationZ = 200,
    .hideDelay = 0.8,
};

} // namespace

Phase_11::Phase_11() : DragPhase({1, kCryingBaby, &comm90}, kScript) {}

void Phase_11::addScenery() {
    addLivingRoom();
    character = addCharacter(kSkeleton, {512, 120}, 1, kIdle);
    addShadows(character, -80);
    overlay->addClosesButton();
}

void Phase_11::playOpening() {
    for (Sprite* mark : {okMark, wrongMark}) mark->setScale(0.8);
    after(0.3, [this] {
        audio().playEffect("ph11_aww there is something wrong with the baby.mp3");
        playLater(4.0, kFollowTheArrow, 2.4);
    });
    playInstructionVocal(kMoveTheKid, 0.8);
    // The mood at 2.6 s brings the arrow at 4.1 s, so the hand, waiting 4.8 s, finds it already
    // there.
    scheduleOnce(&Phase_11::Random_Thinking, 2.6);
    slideHand(4.8, {609, 263}, {364, 263});
}

void Phase_11::showSecondHint() {
    slideHand(0.2, {334, 263}, {580, 263});
}

void Phase_11::onMoodRevealed() {
    // Stages count from 0, so the line goes with the second mood and the fourth.
    if (moodStage() == 1) scheduleOnce(&Phase_11::sound1, 1.5);
    if (moodStage() == 3) scheduleOnce(&Phase_11::sound1, 2.0);
}

void Phase_11::sound1() {
    audio().playEffect("ph11_come on be quite  now.mp3");
}

/// In this order, so the clock turns in 16 s from the first drag and in 75 s from the second.
void Phase_11::onDragBegan() {
    // Runs at each grab of the star, even one that is then abandoned. The first startTimer finds
    // the default 16; the second finds 60 + 15 = 75, and later ones keep that pace.
    overlay->startTimer();
    overlay->setTimerValue(60);
}

} // namespace kelmorath::babycare
