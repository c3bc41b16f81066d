/*
 * Supplies fifteen stories and the layout of their slide, and adds a second skeleton to one of
 * them. The base class does the telling: the constructor hands it the table and the address of
 * `SAFAlevel`, its init() picks the entry and builds the picture, and its timers change the
 * figure, end the story and pulse the home button. The number is copied when the scene is made, so
 * `SAFAlevel` must be set before then. Order in the table is part of the data, since both the
 * global and kHelpingHand refer to entries by position.
 */
#include "story/stay_away_from_stranger.h"

#include "toolkit/layout.h"
#include "toolkit/skeleton_cache.h"

namespace kelmorath::story {
namespace {

// Counts from 1, like `SAFAlevel`, so it means the entry at index 10 of kStories. Putting a story
// in before that entry moves it on, and the extra boy would then turn up in the wrong picture
// unless this number moves too.
constexpr int kHelpingHand = 11;

// An entry with a `partTwo` swaps its figure at the length of its narration less `partTwoLead`,
// and in this table that equals the time given to its last clip. Story 2 lasts 11.67 s with a lead
// of 2.98 s, so the swap comes at 8.69 s, the number beside its third clip; story 10 gives 8.11 -
// 4.28 = 3.83 s. Change one of the three numbers and the others have to follow. Only the figure
// added last is taken away, so entries with a `partTwo` list a single figure, while stories 7 and
// 14, which list several, have none.
const Story kStories[] = {
    // 1. Strangers Not Allowed
    {.background = "View9_Story1_bg.png",
     .figures = {{"view-1", {507.01, 107.46}}},
     .narration = {"A good father always teaches his son to stay away from the stranger. Dad teaches his son not to "
                   "talk with a strangers and just walk away from them.",
                   9.95,
                   {{"A good father always teaches his son to stay away from the stranger.mp3"},
                    {"Dad teaches his son to not to talk with a stranger and just walk away from them.mp3", 4.44}}},
     .prop = Prop{"View9_Story1_item1.png", {459.09, 601.64}}},
    // 2. Good In Sports
    {.background = "View9_Story2_bg.png",
     .figures = {{"Ph9_Part2_Boy_2", {519.99, 216.28}, "Idle_EB"}},
     .narration = {"If you see a kid good in sports, then it is because of his father. The kelmorath prefers his son "
                   "to play sports instead of time pass. Or else kid will be so lazy and unfit.",
                   11.67,
                   {{"If you see a kid good in sports, then it is because of his father.mp3"},
                    {"The kelmorath prefers his son to play sports instead of time pass.mp3", 3.94},
                    {"Or else kid will be so lazy and unfit.mp3", 8.69}}},
     .partTwo = PartTwo{2.98, {"02", {519.99, 216.28}, "Idle_EB"}}},
    // 3. Smart Kids
    {.background = "View9_Story3_bg.png",
     .figures = {{"bed view", {-1.84 - kSideOffset, -1.63}}},
     .narration = {"Smart kid believes that stranger is a danger. A good father teaches him to not to take anything "
                   "from a stranger. Just be smart and walk away from any kind of offer stranger gives.",
                   11.58,
                   {{"Smart kid believes that stranger is a danger.mp3"},
                    {"A good father teaches him to not to take anything from a stranger.mp3", 3.31},
                    {"Just be smart and walk away from any kind of offer stranger gives.mp3", 7.09}}},
     .partTwo = PartTwo{4.49, {"good view", {-1.84 - kSideOffset, -1.63}}, "View9_Story3_bg1.png"}},
    // 4. Manners
    {.background = "View9_Story4_bg.png",
     .figures = {{"Manner_view-1", {627.13, 118.17}}},
     .narration = {"A good father teaches his son to put all the garbages and wastages in the dustbin. Otherwise, kids "
                   "can mess up all the garbages everywhere.",
                   7.93,
                   {{"A good father teaches his son to put all the garbages .mp3"},
                    {"Otherwise, kids can mess up all the garbages everywhere.mp3", 4.67}}},
     .partTwo = PartTwo{3.26, {"Manner_view-2", {521.3, 35.31}}}},
    // 5. Intelligence
    {.background = "View9_Story5_bg.png",
     .figures = {{"idea", {513.32, -43.56}}},
     .narration = {"A great father always make his kids good in studies. Kid's intelligency show's the quality of a "
                   "father. A dumb kid is not a sign of a good father.",
                   9.66,
                   {{"A great father always make his kids good in studies.mp3"},
                    {"Kid's intelligency show's the quality of a father.mp3", 3.58},
                    {"A dumb kid is not a sign of a good father.mp3", 6.74}}},
     .partTwo = PartTwo{2.92, {"pose-6 with bg", {501.33, -60.53}}}},
    // 6. Make Time For Kids
    {.background = "View9_Story6_bg.png",
     .figures = {{"view", {540.28, -53.54}}},
     .narration = {"A loving father always manage his time to be with their kids. They can manage time for their kids "
                   "from their tight schedules.",
                   8.01,
                   {{"A loving father always manage his time to be with their kids.mp3"},
                    {"They can manage time for their kids from their tight schedules.mp3", 4.25}}}},
    // 7. Be Present At Milestone
    {.background = "View9_Story7_bg.png",
     .figures = {{"view9_Boy1", {517.32, 193.05}, "Idle_EB"},
                 {"view9_Boy2", {315.65, 144.13}, "Idle_EB", 0.5},
                 {"view9_Boy3", {694.03, 164.1}, "Idle_EB", 0.7}},
     .narration = {"If you find a father inspiring his son in the tournament then he is such a good father. Father is "
                   "always there on your struggles and achievements.",
                   9.08,
                   {{"If you find a father inspiring his son in the tournament.mp3"},
                    {"Father is always there on your struggles and achievements.mp3", 5.09}}},
     .prop = Prop{"View9_Story7_Extra.png", {504.02, 132.41}}},
    // 8. Reward Appropriate
    {.background = "View9_Story8_bg.png",
     .figures = {{"Reaward your children", {447.43, 37.31}}},
     .narration = {"An appreciating father always reward his son for his good work or achievements. But they reward "
                   "them in a very appropriate way that the kid is not being deteriorated.",
                   10.12,
                   {{"An appreciating father always reward his son for his good work.mp3"},
                    {"But they reward them in a very appropriate way .mp3", 4.93}}}},
    // 9. Punish Appropriate
    {.background = "View9_Story9_bg.png",
     .figures = {{"View9_Boy9", {458.41, 77.24}}},
     .narration = {"A father has to punish his son for his bad behaviour or bad ethics. But the father should punish "
                   "his children to control them for bad things, not to fear them.",
                   10.28,
                   {{"A father has to punish his son for his bad behaviour or bad ethics.mp3"},
                    {"But the father should punish his children to control them for bad things.mp3", 4.93}}}},
    // 10. Don't Be Violent
    {.background = "View9_Story10_bg.png",
     .figures = {{"View9_Boy10_1", {458.41, 77.24}}},
     .narration = {"Violence never work with children. And a good father knows it. An ideal father teaches them "
                   "lessons very politely and briefly.",
                   8.11,
                   {{"Violence never work with children.mp3"},
                    {"And a good father knows it.mp3", 2.19},
                    {"An ideal father teaches them lessons very politely and briefly.mp3", 3.83}}},
     .partTwo = PartTwo{4.28, {"View9_Boy10_2", {530.29, 99.2}}}},
    // 11. Helping Hand
    {.background = "View9_Story11_bg.png",
     .figures = {{"final view", {734.96, 3.36}}},
     .narration = {"Kids learn what they see in the world. If you see a helping kid around you then behind his helping "
                   "nature, there is a father who helps around in the house.",
                   8.93,
                   {{"Kids learn what they see in the world.mp3"},
                    {"If you see a helping kid around you then behind his helping nature.mp3", 2.27},
                    {"there is a father who helps around in the house.mp3", 6.19}}}},
    // 12. Accepts Mistakes
    {.background = "View9_Story12_bg.png",
     .figures = {{"Main Pose", {523.31 + kSideOffset, -37.57}}},
     .narration = {"Some great fathers accept the mistake of their children because mistake happens to everyone. An "
                   "ideal father teaches his son to learn from his mistakes.",
                   9.53,
                   {{"Some great fathers accept the mistake of their children.mp3"},
                    {"An ideal father teaches his son to learn from his mistakes.mp3", 5.43}}}},
    // 13. Best Support
    {.background = "View9_Story13_bg.png",
     .figures = {{"Realize that a father's job is never done1", {529.3, 24.33}}},
     .narration = {"Father is always there for the support. An ideal father always supports his children whenever they "
                   "need it. Father is a backbone for his son.",
                   9.13,
                   {{"Father is always there for the support.mp3"},
                    {"An ideal father always supports his children whenever they need it.mp3", 2.79},
                    {"Father is a backbone for his son.mp3", 6.6}}}},
    // 14. Meal Time Conversation
    {.background = "View9_Story14_bg.png",
     .figures = {{"girl", {318.65, 157.11}, "Ideal_EB"}, {"Break fast", {471.4, -19.6}}},
     .narration = {"A good father will use his meal time for the conversation with his children. It's good to share "
                   "all day activity and have some fun with meal time.",
                   8.69,
                   {{"A good father will use his meal time for the conversation with his children.mp3"},
                    {"It's good to share all day activity and have some fun with meal time.mp3", 4.41}}}},
    // 15. Always There
    {.background = "View9_Story15_bg.png",
     .figures = {{"Always be there", {561.25, -18.6}}},
     .narration = {"Dad's always there for you. Whether it's your good time or a bad time. He will be there to fulfil "
                   "your requirements.",
                   8.04,
                   {{"Dad's always there for you.mp3"}}}},
};

} // namespace

// Background, prop and figures share z 1 here, as `figureZ` is left at its default, so the order
// in which addPicture() adds them is what layers them; `propsBehind` puts the prop in before the
// figures. The two heights put Previous and Next 600,000 below the top of the window, out of reach
// of a tap. `lastPulseAfter` matters to story 15 alone: its narration takes 8.04 s, so the home
// button pulses then and again 11.04 s after the telling began. The table has static storage, so
// the span that the base keeps stays valid.
StayawayfromStranger::StayawayfromStranger()
    : StorySlide({
          .scene = SceneId::StayawayfromStranger,
          .storyNumber = &SAFAlevel,
          .stories = kStories,
          .overlayZ = 100,
          .backgroundZ = 1,
          .propsBehind = true,
          .previousY = -600'000,
          .nextY = -600'000,
          .panelPlace = {518.83, 178.24},
          .lastPulseAfter = 3.0,
      }) {}

// The base runs first because it adds the background, which has the same z as the boy; added
// before it, he would be covered. The check reads `storyNumber`, the number this slide was made
// with, not the global, which a step to another story changes. In every other story `uiSkeleton`
// stays null, so code that uses it has to check.
void StayawayfromStranger::init() {
    StorySlide::init();
    if (storyNumber != kHelpingHand) return;
    // Made directly, beside the father, who stays `storySkeleton`.
    uiSkeleton = add<Skeleton>(1, cachedSkeletonData("ui animation.json", "ui animation.atlas"));
    uiSkeleton->setScale(1);
    // This skeleton skips createSkeletonAnimation(), which is given the place of the other
    // figures, so its place is worked out and set by hand.
    uiSkeleton->setPosition(Vec2(244, -38) * designFactors());
    // The track and the animation name are those that a Figure gets by default, so he loops like
    // the father beside him, but without the time scale that addFigure() would have set.
    uiSkeleton->setAnimation(kTrack, "Random", Loop::Yes);
}

} // namespace kelmorath::story
