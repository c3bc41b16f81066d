/*
 * Supplies the texts, pictures and timings of seven pregnancy stories to StorySlide, which is told
 * by View1Story which one to play. The sixth story has two more parts: finishStory holds back the
 * base ending and starts Story6_Part2, which leads on to Story6_Part3 once its text is typed, and
 * only that last part calls the ending. Both parts swap background and figure through
 * replacePicture, which stores the new ones in the pointers that held the old.
 */
#include "story/dad_pregnant.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

// A story number counted from 1, as the entries of kStories are numbered, and not an index into
// the array.
constexpr int kThreePartStory = 6;
// Above the new background and the washing machine, which are both at 1. The constructor gives the
// first part's figure the same z.
constexpr int kThreePartZ = 2;
// No member points to the machine, so its tag is how replacePicture finds the one from the part
// before.
constexpr int kWashingMachineTag = 1234;
// Shared by stories 2 and 7, whose figures also stand at the same place.
constexpr Prop kFruit{"View1_story2_Fruit.png", {332.3, 335.08}};

// A clip's name is that of its file, and often differs from the text.
const Story kStories[] = {
    // 1. Breathing Exercise
    {.background = "View1_story1_bg.png",
     .figures = {{"View1_Animation1", {479.06, -20.62}}},
     .narration =
         {"Every Pregnant woman needs breathing exercise during this time. Because It improves your immunity, supplies "
          "better oxygen and also helps in easy labour. So every husband should help her with this breathing exercise.",
          13.6,
          {{"Every Pregnant woman needs breathing exercise during this time.mp3"},
           {"Because It improves your immunity, supplies better oxygen.mp3", 3.78},
           {"So every husband should help her with this breathing exercise.mp3", 9.76}}}},
    // 2. Food Cravings
    {.background = "View1_story2_bg.png",
     .figures = {{"View1_Animation2", {438.12, 1.63}}},
     .narration = {"Pregnant women crave so many different foods and taste during the pregnancy period. So husband "
                   "needs to fulfil her food demands in this time. Pregnant women can crave any taste of food at any "
                   "time. So husbands out there, better be ready for food cravings.",
                   17.49,
                   {{"Pregnant women crave so many different foods.mp3"},
                    {"So husband needs to fulfil her food demands in this time.mp3", 5.04},
                    {"Pregnant women can crave any taste of food at any time.mp3", 9.95},
                    {"So husbands out there, better be ready for food cravings.mp3", 13.6}}},
     .prop = kFruit},
    // 3. Baby Love
    {.background = "View1_story3_bg.png",
     .figures = {{"View1_Animation3", {432.13, 36.57}}},
     .narration = {"Every father is so excited about the arriving baby. Husband likes to talk with the arriving baby. "
                   "So usually he talks with the baby in his wife's tummy and cherishes the baby with his love.",
                   11.8,
                   {{"Every father is so excited about the arriving baby.mp3"},
                    {"Husband likes to talk with the arriving baby.mp3", 3.78},
                    {"So usually he talks with the baby in his wife's tummy.mp3", 6.29}}}},
    // 4. Don't Do That
    {.background = "View1_story4_bg.png",
     .figures = {{"View1_Animation4", {676.73, 46.56}, "Tap"}},
     .narration =
         {"Husband takes so much care of his wife. But sometimes pregnant women urge to do some work on their own. "
          "Here a good husband doesn't allow her to do any kind of activities which can be difficult for her.",
          12.39,
          {{"Husband takes so much care of his wife.mp3"},
           {"But sometimes pregnant women urge to do some work on their own.mp3", 2.71},
           {"Here a good husband doesn't allow her to do any kind of activities.mp3", 6.49}}},
     .prop = Prop{"View1_story4_Key.png", {447.11, 138.4}}},
    // 5. I Am Here
    {.background = "View1_story5_bg.png",
     .figures = {{"View1_Animation5", {500.99, -65.62}, "Tap"}},
     .narration =
         {"During this period, ladies are so sensitive about their emotions and feelings. They also feel irritated "
          "with little things they don't like. A good husband doesn't leave her alone and make her feel that He is "
          "with her in any situation.",
          14.41,
          {{"During this period, ladies are so sensitive about their emotions and feelings.mp3"},
           {"They also feel irritated with little things they don't like.mp3", 5.35},
           {"A good husband doesn't leave her alone and make her feel that He is with her in any situation.mp3",
            8.93}}}},
    // 6. Compensation
    {.background = "View1_story6_1_bg.png",
     .figures = {{"View1_Animation601", {713.69 + kSideOffset, -46.62}}},
     .narration = {"During the pregnancy time, women vomit many times. So husbands need to take care of them.",
                   7.1,
                   {{"During the pregnancy time.mp3"}}},
     .panel = PanelPose{StoryPanel::kUsualPlace - Vec2(115, 0), 1.3},
     .endsAfter = 6.32},
    // 7. No Work
    {.background = "View1_story7_bg.png",
     .figures = {{"View1_Animation7", {438.12, 1.63}}},
     .narration = {"No work!! Yes, an ideal husband prefers no work in the last week before delivery time. Because "
                   "pregnant women want her husband to stay with her during the last days before delivery. Wife feels "
                   "happy and supported If a husband does so.",
                   15.56,
                   {{"No work!!.mp3"},
                    {"Yes, an ideal husband prefers no work in the last week before delivery time.mp3", 1.1},
                    {"Because pregnant women want her husband to stay with her .mp3", 6.14},
                    {"Wife feels happy and supported If a husband does so.mp3", 11.93}}},
     .prop = kFruit},
};

// Its 6.32 seconds of typing also decide how long the second part stays before the third is called
// for.
const Narration kHousework{"No work for pregnant women makes husbands too busy. They got a hell of the work.",
                           6.32,
                           {{"No work for pregnant women makes husbands too busy.mp3"}}};

// Two clips carry the text, the second starting 9.32 seconds in. The story's ending begins at
// 13.42, so a longer recording needs a longer typing time, or the ending starts over it.
const Narration kCheckup{
    "Women need their husbands present in every medical checkup. So husband creates a little humour that he will take "
    "charge of her wife for taking care of her. Ha..ha..ha..then there will be a sweet fight between them.",
    13.42,
    {{"Women need their husbands present _01.mp3"}, {"Women need their husbands present _02.mp3", 9.32}}};

} // namespace

// The base gets the address of View1Story, but figureZ is worked out once, here, so the number has
// to be set before the scene is made: 6 gives 2, the others give 1.
DadPragnent::DadPragnent()
    : StorySlide({
          .scene = SceneId::DadPragnent,
          .storyNumber = &View1Story,
          .stories = kStories,
          .figureZ = View1Story == kThreePartStory ? kThreePartZ : 1,
          .previousY = -6'000'000,
          .nextY = -600'000,
          .fontSize = 21,
          .lastPulseAfter = 2.5,
      }) {}

void DadPragnent::finishStory() {
    if (storyNumber != kThreePartStory) return StorySlide::finishStory();
    changePart([this] { Story6_Part2(); });
}

void DadPragnent::Story6_Part2() {
    // The third part does not move the panel again and so keeps this place and scale.
    movePanel({{613.83, 676.52}, 0.8});
    replacePicture("View1_story6_2_bg.png", {"View1_Animation602", {361.25, 16.6}});
    storyPanel->narrate(kHousework);
    // The wait starts together with the narration, and the swap is left to changePart, so the
    // second picture stays until changePart calls back.
    after(kHousework.typingTime, [this] { changePart([this] { Story6_Part3(); }); });
}

void DadPragnent::Story6_Part3() {
    replacePicture("View1_story6_3_bg.png", {"View1_Animation603", {502.02, -63.63}});
    storyPanel->narrate(kCheckup);
    // The class name is needed: a plain finishStory() would reach the override above, find
    // storyNumber still at 6 and start the second part again, without end.
    after(kCheckup.typingTime, [this] { StorySlide::finishStory(); });
}

void DadPragnent::replacePicture(const char* background, const Figure& figure) {
    // The old picture has to leave the scene before the pointers are overwritten, as they are what
    // leads to it. The first call removes what the story opened with, the second what the first
    // call added.
    storyBackground->removeFromParent();
    storySkeleton->removeFromParent();
    // There is no machine to remove when the second part begins, as the first one is added below.
    removeChildByTag(kWashingMachineTag);

    storyBackground = createSprite(this, background, windowCenter(), 1);
    storySkeleton = addFigure(this, figure, kThreePartZ);
    createSprite(this, "View1_story6_2_WashintMachine.png", {803.52, 296.14}, 1)->setTag(kWashingMachineTag);
}

} // namespace kelmorath::story
