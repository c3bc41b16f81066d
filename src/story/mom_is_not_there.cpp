/*
 * Tells the five stories of one chapter from a table and gives the fifth a second part. The base
 * slide tells each story and calls finishStory() when its time is up; for story 5 that closes a
 * cover and runs Story5_Part2() behind it, which changes the figures and the narration and brings
 * its own ending. Stepping to another story goes through the introduction screen rather than
 * straight back to this scene.
 */
#include "story/mom_is_not_there.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

// Counts from 1, so it names the entry at index 4 of kStories and has to follow that entry if the
// table is reordered.
constexpr int kTwoPartStory = 5;
constexpr int kFigureZ = 2;
// Holds no scale, so movePanel() shifts the panel 50 down and leaves its size alone.
const PanelPose kLowPanel{StoryPanel::kUsualPlace - Vec2(0, 50)};

const Story kStories[] = {
    // 1. Baby Fall Asleep
    {.background = "MNT_View1_bg.png",
     .figures = {{"Group 23", {670.74, -215.41}, "Sleep"}},
     .narration = {"Here, dad is trying to make the baby sleep. What a loving father! He is trying to make his kid "
                   "asleep by sleeping beside him in the baby bed.",
                   9.65,
                   {{"Here, dad is trying to make the baby sleep.mp3"},
                    {"What a loving father!.mp3", 3.13},
                    {"He is trying to make his kid asleep by sleeping beside him in the baby bed.mp3", 4.8}}},
     .panel = kLowPanel},
    // 2. Feed Baby
    {.background = "MNT_View2_bg.png",
     .figures = {{"fEED THE BABY", {481.05, -346.19}}},
     .narration = {"Baby is hungry and wants something to fill his tummy. No tension dad's here.",
                   5.49,
                   {{"Baby is hungry and wants something to fill his tummy.mp3"}, {"No tension dad's here.mp3", 3.45}}},
     .panel = kLowPanel},
    // 3. Story Time
    {.background = "MNT_View3_bg.png",
     .figures = {{"Group 23", {670.74, -215.41}, "Book_Random"}},
     .narration =
         {"Wow!! Dad is telling the bedtime story to this cute little baby. They are looking so cute together.",
          6.71,
          {{"Wow!! Dad is telling the bedtime story to this cute little baby.mp3"},
           {"They are looking so cute together.mp3", 4.67}}},
     .panel = kLowPanel},
    // 4. Work & Baby
    {.background = "MNT_View4_bg.png",
     .figures = {{"Office talk", {428.14, -14.74}}},
     .narration = {"Look at the father hanging between his work and his baby care. Aww!! How poor!!",
                   6.03,
                   {{"Look at the father hanging between his work and his baby care.mp3"},
                    {"Aww!! How poor!!.mp3", 3.63}}},
     .panel = PanelPose{{570.74, 665.42}, 1.2}},
    // 5. All Time Fun
    {.background = "MNT_View5_bg.png",
     .figures = {{"Boy_With_Mom", {506.01, -196.44}}},
     .narration = {"Father is cleaning the room but this kid won't let him do it easily. Because this kid want some "
                   "fun. But father is busy. Look at the father's situation.",
                   10.23,
                   {{"Father is cleaning the room but this kid won't let him do it easily.mp3"},
                    {"But father is busy. Look at the father's situation.mp3", 6.37}}}},
};

const Narration kChase{"Kids will always want some fun. Mommy is not here so watch this poor father running after his "
                       "son to wear him clothes. Hahaha...",
                       8.56,
                       {{"Kids will always want some fun. Hahaha....mp3"}}};

} // namespace

Momisnotthere::Momisnotthere()
    : StorySlide({
          .scene = SceneId::Momisnotthere,
          .storyNumber = &MNTStory,
          .stories = kStories,
          .figureZ = kFigureZ,
          .previousY = 8940,
          .nextY = 8940,
      }) {}

void Momisnotthere::finishStory() {
    // Part two calls celebrate() and pulseHomeButton() itself, so the usual ending is skipped
    // here; running it as well would hide the panel and burst the particles before the story is
    // over.
    if (storyNumber != kTwoPartStory) return StorySlide::finishStory();
    changePart([this] { Story5_Part2(); });
}

void Momisnotthere::Story5_Part2() {
    movePanel({{677.56, 200.22}, 0.9});
    storySkeleton->removeFromParent();
    // The boy's skeleton is not kept; `storySkeleton` names the mother, who is added last.
    addFigure(this, {"Running_Boy", {183.7, 176.71}, "Idle_EB"}, kFigureZ);
    storySkeleton = addFigure(this, {"Running_mother", {775.73, 171.72}, "Idle_EB"}, kFigureZ);

    // The panel goes before its text is complete; the voice tells the rest.
    storyPanel->narrate(kChase);
    // Counted from the start of part two, the panel hides at 4 s and the home button pulses at 7
    // s, while kChase is given 8.56 s.
    run(sequence(delay(4.0), call([this] { celebrate(); }), delay(3.0), call([this] { pulseHomeButton(); })));
}

void Momisnotthere::reloadStory() {
    // stepStory() has already moved `MNTStory` on, so this is the introduction to the new story;
    // `storyNumber` still holds the old one.
    WhichIntroduction = kMomIsAwayList + MNTStory;
    replaceScene(SceneId::IntroductionScreen);
}

} // namespace kelmorath::story
