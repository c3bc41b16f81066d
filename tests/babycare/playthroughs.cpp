/*
 * Plays the baby-care phases by reading the screen instead of following a fixed timetable: each
 * player waits until the game is ready for input, acts, checks the progress and goes on.
 * `playBabyCarePhase` chooses the player by scene name, and the players end by waiting for the
 * result. Sprites are looked up in the running scene, so the references handed out must not be
 * kept beyond it. Fatal assertions leave just their own function, which is why inner steps are
 * wrapped in ASSERT_NO_FATAL_FAILURE.
 */
#include "babycare/playthroughs.h"

#include "host/desktop/key_tilt.h"

#include <algorithm>

namespace kelmorath::babycare {
namespace {

constexpr const char* kLampOff = "view_21_!-off.png";

void expectWin(GameTest& game) {
    // Either result ends the wait, so a loss is reported at once as the wrong word.
    EXPECT_TRUE(game.waitUntil([] { return !result().empty(); }, 4));
    ASSERT_EQ(result(), "Completed");
}

void pressOnPopup(GameTest& game, CommonControl::ItemTag tag) {
    game.wait(1.3);
    for (const MenuItem* item : findAll<MenuItem>()) {
        // Items with the right tag that cannot be seen are passed over, so a popup that is not up
        // leads to the failure below.
        if (item->tag() == tag && canBeSeen(*item)) return game.tapOn(*item);
    }
    FAIL() << "the popup is not up";
}

void waitForFade(GameTest& game) {
    ASSERT_TRUE(game.waitForScene(game.sceneName(), 2));
}

} // namespace

std::string result() {
    for (const char* status : {"Completed", "Failed"}) {
        // The label may exist before the popup is up, so finding it is not enough.
        if (const Label* label = findLabel(status); label && label->isShown()) return status;
    }
    return "";
}

void leaveResultPopup(GameTest& game) {
    pressOnPopup(game, CommonControl::kHomeItem);
    ASSERT_TRUE(game.waitForScene("LevelScreen", 1));
}

void replay(GameTest& game) {
    pressOnPopup(game, CommonControl::kReplayItem);
    ASSERT_TRUE(game.waitUntil([] { return result().empty(); }, 1));
}

CommonControl& overlay() {
    auto* found = find<CommonControl>();
    if (!found) throw std::runtime_error("no baby-care phase is running");
    return *found;
}

// ---- Drags

Sprite& star() {
    // `Phase_11`'s finger is a faint star too.
    for (Sprite* each : sprites("Ph16_star.png")) {
        if (each->opacity() == 255) return *each;
    }
    throw std::runtime_error("there is no star");
}

Sprite& arrow() {
    for (Sprite* each : findAll<Sprite>()) {
        const bool isArrow = each->picture().starts_with("common_right") || each->picture().starts_with("common_up");
        // Arrows in another colour are passed over, as are hidden ones.
        if (isArrow && each->isShown() && each->color() == kWhite) return *each;
    }
    throw std::runtime_error("no arrow is on show");
}

void waitForMove(GameTest& game) {
    const Sprite& start = star();
    const Sprite& tick = sprite("indictaion_round.png");
    // Both conditions are needed: the star alone could belong to a move that has just been made
    // and ticked off.
    ASSERT_TRUE(game.waitUntil([&] { return start.isVisible() && !tick.isVisible(); }, 10));
}

std::vector<Vec2> route() {
    const Vec2 from = star().screenBox().center();
    const Vec2 middle = arrow().screenBox().center();
    // A straight route runs 0.8 of the distance beyond the arrow's centre: from a star at x 100
    // with the centre at 200 it ends at 280.
    if (arrow().picture().find("round") == std::string::npos) return {from, middle + (middle - from) * 0.8F};
    // A round one dips 45 below the centre and ends as far beyond it as it began: from (100, 300)
    // with the centre at (200, 300) it goes through (200, 255) to (300, 300).
    return {from, middle - Vec2(0, 45), {2 * middle.x - from.x, from.y}};
}

void makeMoves(GameTest& game, int count) {
    for (int made = 0; made < count; ++made) {
        const int before = overlay().getProgressValue();
        ASSERT_NO_FATAL_FAILURE(waitForMove(game));
        game.drag(route());
        // Exactly one more, so a drag that counted twice would fail as well.
        ASSERT_EQ(overlay().getProgressValue(), before + 1);
    }
}

void playDragPhase(GameTest& game) {
    ASSERT_NO_FATAL_FAILURE(makeMoves(game, CommonControl::kDots));
    expectWin(game);
}

// ---- Patting

void waitForTurn(GameTest& game) {
    // Before the first turn the button looks ready, but is not.
    const Listener& touch = director().runningScene()->layer()->listeners().front();
    ASSERT_TRUE(game.waitUntil([&] { return touch.enabled; }, 5));
}

void playPhase21(GameTest& game) {
    for (int turn = 1; turn <= CommonControl::kDots; ++turn) {
        ASSERT_NO_FATAL_FAILURE(waitForTurn(game));
        // The lamps that are off tell how many pats the turn wants. They are counted before the
        // first tap, and progress may rise only with the last: three lamps take three taps.
        const auto lamps = std::ranges::count_if(sprites(kLampOff), &Node::isVisible);
        for (int lamp = 0; lamp < lamps; ++lamp) {
            ASSERT_EQ(overlay().getProgressValue(), turn - 1);
            game.tap(kPatButton);
        }
        ASSERT_EQ(overlay().getProgressValue(), turn);
    }
    expectWin(game);
}

// ---- Walking

void takeStep(GameTest& game, Vec2 foot) {
    const auto signs = sprites("#3_ph_20_leg_object.png");
    // The first of the two signs belongs to the left foot, the second to the right.
    const Sprite& sign = *(foot == kLeftFoot ? signs.front() : signs.back());
    const Sprite& cover = sprite("BlackBg.png");
    ASSERT_TRUE(
        game.waitUntil([&] { return sign.isVisible() && std::abs(sign.y() - 238) < 20 && !cover.isBusy(); }, 5));
    // By now the sign is less than 20 from height 238: at 250 it will do, at 260 it would not.
    game.tap(foot);
}

void playPhase_20(GameTest& game) {
    // Eight steps, beginning with the right foot.
    for (int step = 0; step < 8; ++step)
        ASSERT_NO_FATAL_FAILURE(takeStep(game, step % 2 == 0 ? kRightFoot : kLeftFoot));
    expectWin(game);
}

// ---- Music

void steerTowardsBar(GameTest& game) {
    // Positive when the target is to the right: at 500 against 400 it is 100, and the tilt is
    // `kKeyTilt` to the right. Nearer than 20 the tilt is zero, which keeps the steering from
    // swinging to and fro.
    const float ahead = sprite("View_7_panal-2.png").x() - sprite("View_7_panal-button-3.png").x();
    game.tilt(std::abs(ahead) < 20 ? 0 : std::copysign(kKeyTilt, ahead));
    game.step();
}

void playPhase77(GameTest& game) {
    waitForFade(game);
    // Steers for 35 s at most and stops early once there is a result.
    for (const Seconds end = game.time() + 35; game.time() < end && result().empty();) steerTowardsBar(game);
    // The tilt would otherwise stay on during whatever the test does next.
    game.tilt(0);
    expectWin(game);
}

void playBabyCarePhase(GameTest& game) {
    const std::string phase = game.sceneName();
    if (phase == "Phase21") return playPhase21(game);
    if (phase == "Phase_20") return playPhase_20(game);
    if (phase == "Phase77") return playPhase77(game);
    // Any other scene name ends up here, so a phase with a new way of playing needs its own line
    // above.
    playDragPhase(game);
}

} // namespace kelmorath::babycare
