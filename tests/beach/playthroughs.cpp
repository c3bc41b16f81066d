/*
 * Plays the beach scenes by touch, waiting for visible signs instead of fixed times wherever a
 * stage can begin late. The castle helpers build on one another: heapSand, pourWater, then
 * pickDesign and scrapeTier for each tier, which buildCastle runs in that order. A fatal assertion
 * leaves only the helper it stands in, so callers wrap such helpers in ASSERT_NO_FATAL_FAILURE
 * where going on would be pointless.
 */
#include "beach/playthroughs.h"

#include <fmt/core.h>

#include <utility>

namespace kelmorath::beach {
namespace {

void expectFinish(GameTest& game, Seconds limit) {
    ASSERT_TRUE(game.waitUntil([&] { return game.homePulses(); }, limit));
}

void waitToSee(GameTest& game, const std::string& picture) {
    ASSERT_TRUE(game.waitUntil([&] { return isOnShow(picture); }, 6)) << picture;
}

} // namespace

void playBeachWalk(GameTest& game) {
    expectFinish(game, 16);
}

void playBeachIceCream(GameTest& game) {
    const Sprite& skip = sprite("Setting_skip1.png");
    for (int taps = 0; taps < 4; ++taps) {
        // A button that is still fading in is not tapped, since taps during the talk's pauses are
        // lost.
        ASSERT_TRUE(game.waitUntil([&] { return canBeSeen(skip) && skip.opacity() == 255; }, 6));
        game.wait(1);
        game.tapOn(skip);
    }
    expectFinish(game, 7);
}

void playBoyMake_ph04(GameTest& game) {
    ASSERT_NO_FATAL_FAILURE(buildCastle(game));
    game.tapOn("Ph04_Paint-roller.png");
    game.tapOn("Ph04_Roler_05.png");
    game.tapOn("Ph04_Colour-brush.png");
    game.tapOn("Ph04_Color_2.png");
    game.drag({squeezed({420, 420}), squeezed({480, 530}), squeezed({540, 420}), squeezed({600, 530})});
    game.tapOn("Ph04_Yess.png");
    expectFinish(game, 2);
}

void waitForOpening(GameTest& game) {
    ASSERT_TRUE(game.waitUntil([] { return !director().runningScene()->isInputLocked(); }, 4));
}

void dropSpadeful(GameTest& game) {
    const Sprite& spade = sprite(kSpade);
    // Waits for the exact home position: after a load the spade is first away and then on its way
    // back, where a drag would start from a moving target.
    ASSERT_TRUE(game.waitUntil([&] { return spade.position() == Vec2(928, 183); }, 3));
    game.drag({spade.screenBox().center(), squeezed({610, 183})});
}

void heapSand(GameTest& game) {
    waitForOpening(game);
    for (int load = 0; load < 3; ++load) dropSpadeful(game);
    waitToSee(game, kBucket);
}

void pourWater(GameTest& game) {
    game.drag({sprite(kBucket).screenBox().center(), squeezed({590, 320})});
}

void pickDesign(GameTest& game, int tier, int design) {
    const std::string thumb = fmt::format("Ph04_Castel0{}_Thumb0{}.png", design, tier);
    const Sprite& panel = sprite("Ph04_Panel_Full.png");
    // Only a panel at full scale is tapped, because thumbs do not answer while it is shut.
    ASSERT_TRUE(game.waitUntil([&] { return panel.scale().y == 1; }, 5));
    game.wait(0.4);
    game.tapOn(thumb);
    waitToSee(game, kSpade);
}

void scrapeTier(GameTest& game, int tier) {
    constexpr float kFirstRows[] = {480, 390, 290};
    const Sprite& spade = sprite(kSpade);
    Vec2 finger = spade.screenBox().center();
    game.down(finger);
    for (int pass = 0; pass < 6 && canBeSeen(spade); ++pass) {
        // Even passes go right to x 830, odd ones left to 290, and every second pass drops the row
        // by 80. Tier 1 is rubbed at 480, 480, 400, 400, 320 and 320, unless the spade disappears
        // earlier because the tier is done.
        const Vec2 end = squeezed({pass % 2 == 0 ? 830 : 290, kFirstRows[tier - 1] - 80 * (pass / 2)});
        // The exchange hands over the old position as the start and stores the new one, so the
        // passes join into one unbroken stroke.
        game.slide(std::exchange(finger, end), end);
    }
    game.up(finger);
    ASSERT_FALSE(canBeSeen(spade)) << "tier " << tier << " is not done";
}

void buildCastle(GameTest& game) {
    ASSERT_NO_FATAL_FAILURE(heapSand(game));
    pourWater(game);
    for (int tier = 1; tier <= 3; ++tier) {
        ASSERT_NO_FATAL_FAILURE(pickDesign(game, tier, tier));
        ASSERT_NO_FATAL_FAILURE(scrapeTier(game, tier));
    }
    waitToSee(game, "Ph04_Board.png");
    game.wait(0.2);
}

} // namespace kelmorath::beach
