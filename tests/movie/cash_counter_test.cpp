/*
 * Plays the cash counter, where pieces of money are dragged into the compartments of a drawer. One
 * test follows a single coin through a wrong and a right drop, the other plays whole visits and
 * examines the times of the spoken praise.
 */
#include "movie/playthroughs.h"

namespace kelmorath::movie {
namespace {

using MovieCash = GameTest;

TEST_F(MovieCash, OnlyItsOwnCompartmentTakesAPiece) {
    open("CashCounter");
    const Sprite& coin = *money()[0];
    const Vec2 home = coin.position();
    // Passes over one wrong place and is let go at another. The coin must return home from there
    // without a sound.
    drag({coin.screenBox().center(), onScreen({217, 420}), onScreen({786, 431})});
    wait(0.4);
    EXPECT_EQ(coin.position(), home);
    EXPECT_EQ(timesHeard("Coin Put in Drawer.mp3"), 0);

    drag({coin.screenBox().center(), onScreen(compartmentOf(coin))});
    wait(0.3);
    // Rests 20 below the compartment's point. After that a drag no longer moves it.
    const Vec2 settled = compartmentOf(coin) - Vec2(0, 20);
    EXPECT_EQ(coin.position(), settled);
    drag({coin.screenBox().center(), {900, 100}});
    EXPECT_EQ(coin.position(), settled);
}

TEST_F(MovieCash, PraisesNowAndThenButNeverTwiceInThreeSeconds) {
    int praised = 0;
    // A single visit may go by without praise, so only the sum over five has to be above zero.
    for (int visit = 0; visit < 5; ++visit) {
        open("CashCounter");
        forgetEvents();
        playCashCounter(*this);
        EXPECT_EQ(timesOf("log", "View Done").size(), 1);

        // Gathers the times of the different words in one sorted order, since the pause applies
        // between any two of them.
        std::set<Seconds> times;
        for (const std::string word : {"great job", "brilliant", "good job", "intelligent", "great work"}) {
            for (const Seconds time : timesOf("effect", word + ".mp3")) times.insert(time);
        }
        // Starting at -3 lets praise at time 0 pass. The exchange hands back the previous time
        // while storing this one, and 2.98 leaves a little room for rounding to frames.
        for (Seconds last = -3; const Seconds time : times) EXPECT_GT(time - std::exchange(last, time), 2.98);
        praised += static_cast<int>(times.size());
    }
    EXPECT_GT(praised, 0);
}

} // namespace
} // namespace kelmorath::movie
