/*
 * Carries a freshly opened story scene to its end by waiting, tapping or dragging, and checks on
 * the way that it got there properly. Scenes that run by themselves share waitForEnding(), the
 * tapped ones answer the skip button's invitations, and the coffee scene waits for each tool
 * before dragging it.
 */
#include "story/playthroughs.h"

namespace kelmorath::story {
namespace {

// Counts the bursts heard so far and waits for one more, so it has to be called before the
// ending's burst. A failed ASSERT returns from here only, and the calling test goes on.
void waitForEnding(GameTest& game) {
    const std::string scene = game.sceneName();
    const int bursts = game.timesHeard("PARTICLE.mp3");
    ASSERT_TRUE(game.waitUntil([&] { return game.homePulses() && game.timesHeard("PARTICLE.mp3") > bursts; }));
    EXPECT_EQ(game.sceneName(), scene);
    EXPECT_FALSE(find<StoryPanel>()->isVisible());
}

} // namespace

testing::AssertionResult textFits(const StoryPanel& panel) {
    const Label& text = *panel.storyLabel;
    // The label's y is its top edge and y grows upwards. With y at 130, a text 120 high ends at 10
    // and fits, while one 125 high ends at 5 and fails.
    const float bottom = text.y() - text.textSize().y;
    if (bottom < 8) return testing::AssertionFailure() << "the text runs off the panel: " << text.text();
    if (panel.toScreen({0, bottom}).y < 0) return testing::AssertionFailure() << "the text runs off the screen";
    return testing::AssertionSuccess();
}

void playStorySlide(GameTest& game) {
    waitForEnding(game);
}

void playMorningWalk(GameTest& game) {
    waitForEnding(game);
}

void playVideoGameEnding(GameTest& game) {
    waitForEnding(game);
}

void playTappedDialogue(GameTest& game) {
    const int bursts = game.timesHeard("PARTICLE.mp3");
    const Sprite& skip = *find<SpeechPanel>()->skipButton;
    const auto invites = [&] { return skip.isShown() && skip.scale().x > 1.05F; };
    // The limit of 10 rounds lets a dialogue that never ends fail at the check below instead of
    // looping for good.
    for (int line = 0; line < 10 && !game.homePulses(); ++line) {
        ASSERT_TRUE(game.waitUntil([&] { return invites() || game.homePulses(); }));
        if (invites()) {
            EXPECT_TRUE(textFits(*find<SpeechPanel>()));
            game.tapOn(skip);
        }
        game.wait(0.5); // its bounce is no invitation
    }
    EXPECT_TRUE(game.homePulses());
    EXPECT_EQ(game.timesHeard("PARTICLE.mp3"), bursts + 1);
}

void playVideoGameChallenge(GameTest& game) {
    ASSERT_TRUE(game.waitUntil([&] { return game.sceneName() != "VideoGamePlaying"; }, 8));
    EXPECT_EQ(game.sceneName(), "GlowHockey");
}

Vec2 waitForTool(GameTest& game, const std::string& picture) {
    const Sprite& tool = sprite(picture);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. canBeSeen()
    // accepts any opacity above 0, so a tool still fading in is held off by the test for 255.
    EXPECT_TRUE(game.waitUntil([&] { return canBeSeen(tool) && tool.opacity() == 255 && !director().isFading(); }, 5));
    game.wait(0.5); // a spoon keeps touch off a little longer than it flies
    return tool.screenBox().center();
}

void fillBowl(GameTest& game) {
    for (const char* tool : {"CM1_PanelTool_Milk.png", "CM1_PanelTool_Coffe.png", "CM1_PanelTool_Sugar.png"}) {
        game.drag({waitForTool(game, tool), kOverTheBowl});
    }
}

void playCoffeMakingView1(GameTest& game) {
    fillBowl(game);
    const Sprite& blender = sprite("CM1_PanelTool_4.png");
    const Vec2 start = waitForTool(game, blender.picture());
    game.down(start);
    // x runs from 460 to 530 in steps of 10 and jumps back, which keeps the finger moving.
    for (int move = 0; move < 2000 && !blender.isVisible(); ++move) game.move({460 + move % 8 * 10, 640});
    game.up({500, 640});
    ASSERT_EQ(sprite("CM1_cofeeinbowl.png").opacity(), 252);
    game.wait(3);
}

} // namespace kelmorath::story
