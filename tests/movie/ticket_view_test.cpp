/*
 * Covers the three selectors of the ticket window and the tickets they lead to. The customers'
 * wish differs between openings, so tests that need a certain genre reopen the scene until it
 * comes up. Whether a wish was met is told by the spoken prompt for the next one.
 */
#include "movie/choices.h"
#include "movie/playthroughs.h"

namespace kelmorath::movie {
namespace {

struct MovieTickets : GameTest {
    /// Opens windows until the customers of one wish for that genre.
    void openWishing(int genre) {
        // There is no limit on the rounds, so the genre must be one that customers can wish for.
        do {
            open("TicketView");
        } while (wishedValue() != genre);
    }

    bool genreIsMet() {
        // Uses up three seconds of play on each call, whatever the answer is.
        wait(3);
        return timesHeard("Choose the format of the movie.mp3") > 0;
    }
};

TEST_F(MovieTickets, AWrongValueIsOnlyPreviewedAndSpendsTheTag) {
    openWishing(2);
    waitForWish(*this);
    tapTag(*this, kGenre);
    // The first tap confirms the value 1 against a wish for 2 and spends the tag, so this one
    // makes no sound and the print button prints nothing.
    tapTag(*this, kGenre);
    tapOn("MTRight_button.png");
    EXPECT_FALSE(genreIsMet());
    EXPECT_EQ(timesHeard("Other button.mp3"), 1);
    EXPECT_TRUE(canBeSeen(*sprite("TV_tickt.png").children().front()));
    EXPECT_THAT(printedTickets(), testing::IsEmpty());

    tapUpArrow(*this, kGenre);
    // If this tap counted, the value would be 3 and the wish for 2 would not be met.
    tapUpArrow(*this, kGenre); // still busy
    tapTag(*this, kGenre);
    EXPECT_TRUE(genreIsMet());
    EXPECT_EQ(timesHeard("Select the genre of the movie.mp3"), 1);
}

TEST_F(MovieTickets, TheRightValueDoesNotCountWhileTheBubbleGrows) {
    openWishing(1);
    // The bubble is still growing after one second, so even the right value is refused, and the
    // tag is spent.
    wait(1);
    tapTag(*this, kGenre);
    EXPECT_EQ(timesHeard("Other button.mp3"), 1);
    EXPECT_FALSE(genreIsMet());

    tapUpArrow(*this, kGenre);
    // Only a change gives the tag its use back. Up leads to 2, and this tap lower in the same
    // column leads back to the wished 1.
    tap(onScreen({266, 125}));
    tapTag(*this, kGenre);
    EXPECT_TRUE(genreIsMet());
}

TEST_F(MovieTickets, AQuickConfirmLeavesOneWholeCardOnShow) {
    openWishing(2);
    waitForWish(*this);
    tapUpArrow(*this, kGenre);
    // Far less than the 0.9 s a change is normally given, so the confirmation lands in the middle
    // of it. Only the card of value 2, index 1, may stay open.
    wait(0.2);
    tapTag(*this, kGenre);
    const auto cards = sprites("TV_Common_gren.png");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cards[i]->scale().y, i == 1 ? 1 : 0) << "card " << i + 1;
}

TEST_F(MovieTickets, TheFormatOnTheTicketsIsTheShows) {
    // The format may differ from one booking to the next, so one round would say little.
    for (int booking = 0; booking < 6; ++booking) {
        open("TicketView");
        bookAndPrint(*this);
        const auto& format = dynamic_cast<Sprite&>(*printedTickets().at(0)->children().at(1));
        EXPECT_EQ(format.picture(), isSelected3D ? "TV_MovieFormat_2.png" : "TV_MovieFormat_1.png");
    }
}

TEST_F(MovieTickets, ADroppedTicketReturnsAndEitherMayBeHandedOverFirst) {
    open("TicketView");
    bookAndPrint(*this);
    const auto tickets = printedTickets();
    const Vec2 leftEnd = onScreen({45, 470}); // of the first, where the second does not cover it
    drag({leftEnd, onScreen({300, 200})});
    wait(0.4);
    EXPECT_EQ(tickets[0]->position(), Vec2(132, 459));

    drag({leftEnd, onScreen({507, 580})});
    wait(2);
    EXPECT_FALSE(canBeSeen(*tickets[0]));
    // The first ticket alone must not end the scene.
    EXPECT_EQ(sceneName(), "TicketView");
    drag({tickets[1]->screenBox().center(), onScreen({507, 580})});
    EXPECT_TRUE(waitForScene("CashCounter", 2.1));
}

} // namespace
} // namespace kelmorath::movie
