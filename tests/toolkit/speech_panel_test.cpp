/*
 * Checks how a panel types out its text over time, and when its skip button accepts a tap and
 * moves the panel on.
 */
#include "toolkit/speech_panel.h"

#include "support/stage_test.h"

namespace kelmorath {
namespace {

using SpeechPanelTest = StageTest;

TEST_F(SpeechPanelTest, TypesAQuarterSecondAheadAndDropsTheRestForANewText) {
    auto* panel = stage->add<StoryPanel>(0, 25);
    EXPECT_FALSE(panel->isVisible());
    panel->textChange("0123456789", 1.0);
    EXPECT_TRUE(panel->isVisible());
    wait(2 * kStep);
    EXPECT_EQ(panel->storyLabel->text(), "012");
    wait(0.57);
    // Ten characters in 1 s take 0.1 s each. After 0.57 s and two steps, the quarter second ahead
    // makes it more than 0.82 s, so the ninth is out.
    EXPECT_EQ(panel->storyLabel->text(), "012345678");

    panel->textChange("", 1.0);
    wait(1);
    EXPECT_EQ(panel->storyLabel->text(), "");
}

TEST_F(SpeechPanelTest, TheSkipButtonTakesOnlyTapsOnItWhileItShowsInFull) {
    auto* panel = stage->add<SpeechPanel>();
    EXPECT_FALSE(panel->skipTap(windowCenter())) << "there is no button yet";
    panel->addSkipButton();
    const Vec2 button = panel->skipButton->screenBox().center();
    EXPECT_FALSE(panel->skipTap(button)) << "the panel is hidden";

    panel->speakLine({Speaker::Dad, {"Come on!", 1, {{"Come on!.mp3"}}}});
    EXPECT_FALSE(panel->skipTap(panel->position()));
    // One below full opacity is already enough to refuse the tap.
    panel->skipButton->setOpacity(254);
    EXPECT_FALSE(panel->skipTap(button));
    EXPECT_EQ(panel->step(), 0);

    panel->skipButton->setOpacity(255);
    EXPECT_TRUE(panel->skipTap(button));
    EXPECT_EQ(panel->step(), 1);
    EXPECT_THAT(namesOf("effect_stop"), testing::ElementsAre("Come on!.mp3"));
}

} // namespace
} // namespace kelmorath
