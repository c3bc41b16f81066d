/*
 * Shared moves for the office chapter, from seating the boy to leaving the frog result. The longer
 * playthroughs are built from the single moves and wait for the scene they lead to, so that one
 * can follow another directly. Each must start in the scene where the one before it ended.
 */
#include "minigames/office/playthroughs.h"

#include "minigames/office/complete_screen.h"

#include <algorithm>

namespace kelmorath::office {

void playphase_7(GameTest& game) {
    game.wait(5.1);
    game.drag({kBoyOnScreen, kChairOnScreen});
    for (int tap = 0; tap < 3; ++tap) {
        // A tap that follows too soon is ignored, and then three would not be enough.
        game.wait(1.6);
        game.tap(kKeyboardOnScreen);
    }
    ASSERT_TRUE(game.waitForScene("mini_game", 2.1));
}

void playmini_game(GameTest& game) {
    game.tapOn("mini_game_Ok.png");
    ASSERT_TRUE(game.waitForScene("FrogFun", 0.6));
}

void playFrogFun(GameTest& game) {
    dismissHelp(game);
    // The cap of 200 hops, about 150 seconds, ends the loop if the result never comes. The
    // assertion after it then fails.
    for (int hops = 0; hops < 200 && !find<CompleteScreen>(); ++hops) hopOn(game);
    ASSERT_TRUE(find<CompleteScreen>());
}

void playOfficeChapter(GameTest& game) {
    // A failed ASSERT only leaves the helper it stands in. The wrapper stops here too, before the
    // next part plays in the wrong scene.
    ASSERT_NO_FATAL_FAILURE(playphase_7(game));
    ASSERT_NO_FATAL_FAILURE(playmini_game(game));
    playFrogFun(game);
}

void leaveFrogResult(GameTest& game) {
    game.tapOn(resultButton("Level.png"));
    ASSERT_TRUE(game.waitForScene("LevelScreen", 1));
}

void dismissHelp(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("FrogFun", 2));
    game.tapOn("Hint_2.png");
    ASSERT_FALSE(isOnShow("Hint_2.png"));
}

bool hasStandAt(float x) {
    return std::ranges::any_of(findAll<Sprite>(), [x](const Sprite* each) {
        // The prefix covers the other colours, so the search also works far into a run.
        const bool isStand = each->picture() == "Lv2_Paddle.png" || each->picture().starts_with("froge_stand");
        return isStand && std::abs(each->x() - x) < 1;
    });
}

int hopOn(GameTest& game) {
    // Read before the jump, because landing moves the stands and the same question would then be
    // about the next hop.
    const bool nextIsNear = hasStandAt(584);
    game.tapOn(nextIsNear ? kSingleJump : kDoubleJump);
    // At a child's pace: a much faster player gains time from the pickups as quickly as the clock takes it.
    game.wait(0.75);
    return nextIsNear ? 1 : 2;
}

Sprite& resultButton(const std::string& picture) {
    for (Sprite* each : sprites(picture)) {
        // The same picture can also be on a sprite that is not a button, so the type decides.
        if (dynamic_cast<MenuItem*>(each)) return *each;
    }
    throw std::runtime_error("no button shows " + picture);
}

} // namespace kelmorath::office
