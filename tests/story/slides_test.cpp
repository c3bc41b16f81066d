/*
 * Tells the narrated stories of three chapters and checks their timing, pictures, figures and ways
 * out. openStory() picks a story through its chapter's global, empties the event log and notes the
 * time. waitTill() counts from the narration's start, 2 s after that, so the moments within one
 * visit have to be given in rising order. Tests that need the ending then call playStorySlide(),
 * which must happen before the ending's burst.
 */
#include "navigation/globals.h"
#include "story/playthroughs.h"
#include "story/story_slide.h"

namespace kelmorath::story {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What it takes to open a chapter and leave it again: the global that holds the story's number,
// the value for LevelScreenIndex, and the scene that the home button must lead back to.
struct Chapter {
    const char* scene;
    const char* global;
    int list;
    const char* listScene;
};

constexpr Chapter kPregnancy{"DadPragnent", "View1Story", kPregnancyList, "LevelScreen1"};
constexpr Chapter kMomIsAway{"Momisnotthere", "MNTStory", kMomIsAwayList, "LevelScreen9"};
constexpr Chapter kSigns{"StayawayfromStranger", "SAFAlevel", kSignsList, "LevelScreen10"};

class Slides : public GameTest {
protected:
    void openStory(const Chapter& chapter, int story) {
        open(chapter.scene, {{chapter.global, story}, {"LevelScreenIndex", chapter.list}});
        // Also reports assets that were missing while the scene opened, before it empties the log.
        forgetEvents();
        start = time();
    }

    /// To that long after the narration's start.
    void waitTill(Seconds moment) { wait(start + 2 + moment - time()); }

    static std::vector<std::string> figures() {
        std::vector<std::string> files;
        // Tests compare the whole list, so a figure that should have gone, or two in the wrong
        // order, fails as well.
        for (const Skeleton* figure : findAll<Skeleton>()) files.push_back(figure->data().file);
        return files;
    }

    Seconds start = 0;
};

// The end is in seconds after the narration's start, and the clips leave out the ending's burst.
// The first story of the pregnancy ends at 13.6, so its burst is due 2 + 13.6 + 0.5 = 16.1 s after
// opening, as the fourth effect.
struct Told {
    Chapter chapter;
    int story;
    Seconds end;
    int clips;
};

constexpr Told kEveryStory[] = {
    {kPregnancy, 1, 13.6, 3},  {kPregnancy, 2, 17.49, 4}, {kPregnancy, 3, 11.8, 3},  {kPregnancy, 4, 12.39, 3},
    {kPregnancy, 5, 14.41, 3}, {kPregnancy, 6, 30.06, 4}, {kPregnancy, 7, 15.56, 4}, {kMomIsAway, 1, 9.65, 3},
    {kMomIsAway, 2, 5.49, 2},  {kMomIsAway, 3, 6.71, 2},  {kMomIsAway, 4, 6.03, 2},  {kMomIsAway, 5, 16.23, 3},
    {kSigns, 1, 9.95, 2},      {kSigns, 2, 11.67, 3},     {kSigns, 3, 11.58, 3},     {kSigns, 4, 7.93, 2},
    {kSigns, 5, 9.66, 3},      {kSigns, 6, 8.01, 2},      {kSigns, 7, 9.08, 2},      {kSigns, 8, 10.12, 2},
    {kSigns, 9, 10.28, 2},     {kSigns, 10, 8.11, 3},     {kSigns, 11, 8.93, 3},     {kSigns, 12, 9.53, 2},
    {kSigns, 13, 9.13, 3},     {kSigns, 14, 8.69, 2},     {kSigns, 15, 8.04, 1},
};

TEST_F(Slides, EveryStoryIsToldToItsEndAndLeftForItsList) {
    for (const auto& [chapter, story, end, clips] : kEveryStory) {
        SCOPED_TRACE(testing::Message() << chapter.scene << ' ' << story);
        openStory(chapter, story);
        playStorySlide(*this);

        EXPECT_THAT(timesOf("effect", "PARTICLE.mp3"), ElementsAre(testing::DoubleNear(start + 2 + end + 0.5, 0.07)));
        EXPECT_EQ(std::ssize(namesOf("effect")), clips + 1);
        EXPECT_THAT(namesOf("effect_stop"), IsEmpty()) << "a clip is too long for its turn";
        // The panel is hidden by now, but its label still holds the text to measure.
        EXPECT_TRUE(textFits(*find<StoryPanel>()));

        leaveByHome();
        ASSERT_TRUE(waitForScene(chapter.listScene));
    }
}

TEST_F(Slides, TheLastStoryOfChaptersOneAndTenInvitesHomeASecondTime) {
    struct Ending {
        Chapter chapter;
        int story;
        Seconds end;
        /// After the first pulse. Zero: none.
        Seconds secondPulse;
    };
    for (const auto& [chapter, story, end, secondPulse] : {Ending{kPregnancy, 7, 15.56, 2.5},
                                                           {kSigns, 15, 8.04, 3.0},
                                                           {kPregnancy, 6, 30.06, 0},
                                                           {kSigns, 14, 8.69, 0}}) {
        SCOPED_TRACE(testing::Message() << chapter.scene << ' ' << story);
        openStory(chapter, story);
        const Sprite& home = sprite("Level.png");
        // Stories without a second pulse are watched for 3 s, the longest delay in the table, so
        // that a stray one would show.
        const Seconds later = secondPulse > 0 ? secondPulse : 3.0;
        waitTill(end + 0.05);
        EXPECT_EQ(home.actionCount(), 1);
        // The two looks lie 0.05 s either side of the moment. For a story ending at 15.56 with a
        // delay of 2.5 they fall at 18.01 and 18.11, and the count has to rise from 1 to 2 between
        // them.
        waitTill(end + later - 0.05);
        EXPECT_EQ(home.actionCount(), 1);
        waitTill(end + later + 0.05);
        EXPECT_EQ(home.actionCount(), secondPulse > 0 ? 2 : 1);
    }
}

TEST_F(Slides, TheThreePartStoryChangesItsPictureBehindTheCoverOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        openStory(kPregnancy, 6);
        // Looked up again on each visit, because openStory() opens the scene anew.
        const StoryPanel& panel = *find<StoryPanel>();
        // The first part is still shown at 8.25 and the second at 8.4, so the change has to fall
        // between these two looks, with the cover nearly closed.
        waitTill(8.25);
        EXPECT_EQ(panel.scale(), Vec2(1.3));
        EXPECT_NEAR(panel.x(), 403.83, 0.01);
        EXPECT_LT(sprite("RoundFadeCover.png").scale().x, 2);
        EXPECT_THAT(figures(), ElementsAre("View1_Animation601.json"));

        waitTill(8.4);
        EXPECT_THAT(figures(), ElementsAre("View1_Animation602.json"));
        EXPECT_THAT(sprites("View1_story6_1_bg.png"), IsEmpty());
        waitTill(10.25);
        EXPECT_TRUE(isOnShow("RoundFadeCover.png"));
        waitTill(10.4);
        EXPECT_FALSE(isOnShow("RoundFadeCover.png"));

        // Just short of the end at 30.06: the third part is showing, the second part's background
        // is gone, and home must not pulse yet.
        waitTill(29.9);
        EXPECT_THAT(figures(), ElementsAre("View1_Animation603.json"));
        EXPECT_THAT(sprites("View1_story6_2_bg.png"), IsEmpty());
        EXPECT_EQ(sprites("View1_story6_2_WashintMachine.png").size(), 1);
        EXPECT_EQ(panel.scale(), Vec2(0.8));
        EXPECT_FALSE(homePulses());
        playStorySlide(*this);
    }
}

TEST_F(Slides, TheChaseHidesItsPanelEarlyAndInvitesHomeThreeSecondsLater) {
    openStory(kMomIsAway, 5);
    waitTill(16.15);
    EXPECT_THAT(figures(), ElementsAre("Running_Boy.json", "Running_mother.json"));
    EXPECT_EQ(find<StoryPanel>()->scale(), Vec2(0.9)) << "small, and up out of the chase";
    EXPECT_TRUE(find<StoryPanel>()->isVisible());
    waitTill(19.15);
    EXPECT_FALSE(find<StoryPanel>()->isVisible());
    EXPECT_FALSE(homePulses());
    // The narration ends at 16.23, so the pulse is due at 19.23, between the looks at 19.15 and
    // 19.3.
    waitTill(19.3);
    EXPECT_TRUE(homePulses());
}

TEST_F(Slides, FiveSignsSwapTheirFigureWithTheLastClip) {
    // Story 3 has to stay last, because the check after the loop looks for its background in the
    // scene that is still open.
    const std::pair<int, const char*> swaps[] = {{2, "02.json"},
                                                 {4, "Manner_view-2.json"},
                                                 {5, "pose-6 with bg.json"},
                                                 {10, "View9_Boy10_2.json"},
                                                 {3, "good view.json"}};
    for (const auto& [story, figure] : swaps) {
        SCOPED_TRACE(story);
        openStory(kSigns, story);
        ASSERT_TRUE(waitUntil([&, figure = figure] { return figures() == std::vector<std::string>{figure}; }));
        const Seconds swapped = time();
        playStorySlide(*this);
        // The log ends with the burst, so the second name from the back is the last clip of the
        // narration. Story 2 logs 3 clips and the burst, and this picks the third.
        EXPECT_THAT(timesOf("effect", namesOf("effect").rbegin()[1]), ElementsAre(isAbout(swapped)));
    }
    EXPECT_TRUE(isOnShow("View9_Story3_bg1.png"));
}

TEST_F(Slides, TheSignsDrawTheirFiguresOverTheirPropsAndThePregnancyUnderThem) {
    for (const auto& [chapter, story, prop, propInFront] : {std::tuple{kSigns, 7, "View9_Story7_Extra.png", false},
                                                            {kSigns, 1, "View9_Story1_item1.png", false},
                                                            {kPregnancy, 2, "View1_story2_Fruit.png", true},
                                                            {kPregnancy, 4, "View1_story4_Key.png", true}}) {
        SCOPED_TRACE(prop);
        openStory(chapter, story);
        const std::vector<Node*> backToFront = find<StorySlide>()->children();
        // A node's place among the slide's children, where a later child is drawn over an earlier
        // one. Prop and figure both have to be direct children for this to compare them. A prop at
        // 3 and a figure at 5 give 3 > 5, false: the figure is in front.
        const auto drawnAt = [&](const Node* node) {
            return std::ranges::find(backToFront, node) - backToFront.begin();
        };
        for (const Skeleton* figure : findAll<Skeleton>()) {
            EXPECT_EQ(drawnAt(&sprite(prop)) > drawnAt(figure), propInFront) << figure->data().file;
        }
    }
}

TEST_F(Slides, TheSignsWithSeveralFiguresShowThemAll) {
    using Files = std::vector<std::string>;
    for (const auto& [story, files] : {std::pair{7, Files{"view9_Boy1.json", "view9_Boy2.json", "view9_Boy3.json"}},
                                       {11, Files{"final view.json", "ui animation.json"}},
                                       {14, Files{"girl.json", "Break fast.json"}}}) {
        SCOPED_TRACE(story);
        openStory(kSigns, story);
        EXPECT_EQ(figures(), files);
        for (const Skeleton* figure : findAll<Skeleton>()) EXPECT_TRUE(canBeSeen(*figure)) << figure->data().file;
    }
}

TEST_F(Slides, TheExitPopupHoldsTheNarrationUp) {
    openStory(kMomIsAway, 2);
    waitTill(1);
    openExitPopup();
    // Taken once the popup is up, so it holds the text as it was when the narration stopped.
    const std::string typed = find<StoryPanel>()->storyLabel->text();
    // Longer than the whole story, which ends at 5.49, so a narration that ran on behind the popup
    // would show.
    wait(20);
    EXPECT_EQ(find<StoryPanel>()->storyLabel->text(), typed);
    EXPECT_EQ(timesHeard("No tension dad's here.mp3"), 0);

    answerExitPopup("No");
    playStorySlide(*this);
    EXPECT_EQ(timesHeard("No tension dad's here.mp3"), 1);
}

TEST_F(Slides, TheExitPopupHoldsTheCoverAndThePartChangeTogether) {
    openStory(kPregnancy, 6);
    waitTill(7.5);
    openExitPopup();
    const float closing = sprite("RoundFadeCover.png").scale().x;
    // Without the popup the part would change less than a second from here, so 10 s are ample to
    // catch either the cover or the change running on alone.
    wait(10);
    EXPECT_EQ(sprite("RoundFadeCover.png").scale().x, closing);
    EXPECT_THAT(figures(), ElementsAre("View1_Animation601.json"));

    answerExitPopup("No");
    // Asked at every step, so the cover is measured in the very step in which the figure changed.
    ASSERT_TRUE(waitUntil([] { return figures() != std::vector<std::string>{"View1_Animation601.json"}; }));
    EXPECT_NEAR(sprite("RoundFadeCover.png").scale().x, 1, 0.05) << "the picture changes behind the closed cover";
    playStorySlide(*this);
    EXPECT_THAT(figures(), ElementsAre("View1_Animation603.json"));
}

TEST_F(Slides, ANumberThatNamesNoStoryTellsNothingAndCanBeLeft) {
    // One below the first story, one past the last of 5 and of 15, and a negative number. The
    // ending has to come all the same, or the child could not be invited home.
    for (const auto& [chapter, story] : {std::pair{kPregnancy, 0}, {kMomIsAway, 6}, {kSigns, -3}, {kSigns, 16}}) {
        openStory(chapter, story);
        playStorySlide(*this);
        EXPECT_THAT(namesOf("effect"), ElementsAre("PARTICLE.mp3"));
        leaveByHome();
        ASSERT_TRUE(waitForScene(chapter.listScene));
    }
}

TEST_F(Slides, PreviousAndNextAreOutOfSightButStepOnceIfReached) {
    const auto reach = [this](Sprite* button) {
        EXPECT_FALSE(canBeSeen(*button));
        button->setPosition(windowCenter());
        // The second tap comes while the first is already leading away and must not step again.
        // From story 2 a double step back would miss story 1, and from story 4 a double step on
        // would ask for introduction 6 of the chapter instead of 5.
        tapOn(*button);
        tapOn(*button);
        wait(1.6);
    };
    openStory(kPregnancy, 2);
    reach(find<StorySlide>()->previousButton);
    EXPECT_TRUE(isOnShow("View1_story1_bg.png"));
    EXPECT_EQ(find<StorySlide>()->previousButton->position(), Vec2(100000));

    openStory(kMomIsAway, 4);
    reach(find<StorySlide>()->nextButton);
    EXPECT_EQ(sceneName(), "IntroductionScreen");
    EXPECT_EQ(WhichIntroduction, kMomIsAwayList + 5);
    ASSERT_TRUE(waitForScene("Momisnotthere"));
    // The lookup finds the button of the newly opened slide, which is out of sight again, not the
    // one that was moved.
    EXPECT_EQ(find<StorySlide>()->nextButton->position(), Vec2(100000));
}

} // namespace
} // namespace kelmorath::story
