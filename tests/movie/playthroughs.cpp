/*
 * Plays each scene of the outing as a child would, with taps, drags and waits, so that tests can
 * start from any point of it. Layer points and node positions pass through `onScreen` and `gripOf`
 * before they become touches. A scene's function ends in `waitForHandOver`, except in the hall,
 * which has no successor. `playMovieOuting` chains them and stops at the first one that fails.
 */
#include "movie/playthroughs.h"

#include "toolkit/texts.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

// Indexed by `Wish`, so the order must stay that of the enum.
constexpr float kSelectorX[] = {266, 517, 768};
constexpr Vec2 kBoy{457, 349};
constexpr Vec2 kEllena{694, 316};

int numberIn(const std::string& picture) {
    // Reads the first run of digits: "PCV_Plate_3.png" gives 3. A name without digits throws, as
    // `substr` gets a position past the end.
    return std::stoi(picture.substr(picture.find_first_of("0123456789")));
}

Sprite& numbered(const char* format, int number) {
    return sprite(getFormatedString(format, number));
}

void waitForHandOver(GameTest& game, const std::string& from) {
    // A failed ASSERT only leaves this helper. Callers go on unless they wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(game.waitUntil([&] { return game.sceneName() != from; }, 10)) << from << " did not end";
}

void chooseAndFill(GameTest& game, const Sprite& spout, const Sprite& vessel) {
    game.tapOn(spout);
    game.wait(1.6);
    // The spout's position is used as a point of the layer, which holds only while its parent
    // shares the layer's coordinates. The vessel goes 150 below it.
    dragTo(game, vessel, spout.position() - Vec2(0, 150));
}

/// The thing on the dish at the left of the hall, or null.
Sprite* waitingItem() {
    for (const char* picture : {"MV_glasstrey.png", "PCV_Plate_3.png", "PCJ_CupBottle_1.png"}) {
        for (Sprite* item : sprites(picture)) {
            // An item that is still busy would not follow the finger, so it does not count as
            // waiting yet.
            if (canBeSeen(*item) && !item->isBusy()) return item;
        }
    }
    return nullptr;
}

} // namespace

Vec2 onScreen(Vec2 point) {
    return director().runningScene()->layer()->toScreen(point);
}

Vec2 gripOf(const Node& node) {
    return node.parent()->toScreen(node.position());
}

void dragTo(GameTest& game, const Node& item, Vec2 point) {
    game.drag({gripOf(item), onScreen(point)});
}

// ---- The ticket window

int wishedValue() {
    // The wish is read from the digits in the picture name of the bubble's first child. The cast
    // throws if that child is not a sprite.
    return numberIn(dynamic_cast<Sprite&>(*sprite("Ticket_Thinking.png").children().front()).picture());
}

void waitForWish(GameTest& game) {
    const Sprite& bubble = sprite("Ticket_Thinking.png");
    // A confirmation given while the bubble still grows does not count, so nothing may be tapped
    // before it has its full size.
    ASSERT_TRUE(game.waitUntil([&] { return bubble.scale().x == 1; }, 5));
    game.wait(0.2);
}

void tapUpArrow(GameTest& game, Wish wish) {
    game.tap(onScreen({kSelectorX[wish], 210}));
}

void tapTag(GameTest& game, Wish wish) {
    game.tap(onScreen({kSelectorX[wish], 280}));
}

void bookAndPrint(GameTest& game) {
    for (const Wish wish : {kGenre, kFormat, kSeats}) {
        ASSERT_NO_FATAL_FAILURE(waitForWish(game));
        // A selector starts at 1, so a wish for 3 takes two taps and a wish for 1 none. The pause
        // lets each change finish, as the arrow ignores taps until then.
        for (int value = 1; value < wishedValue(); ++value) {
            tapUpArrow(game, wish);
            game.wait(0.9);
        }
        tapTag(game, wish);
    }
    game.tapOn("MTRight_button.png");
    game.wait(3.6);
}

std::vector<Sprite*> printedTickets() {
    std::vector<Sprite*> tickets = sprites("TV_tickt.png");
    // The preview uses the same picture and is told apart only by its full scale.
    std::erase_if(tickets, [](const Sprite* ticket) { return ticket->scale().x == 1; });
    return tickets;
}

void playTicketView(GameTest& game) {
    ASSERT_NO_FATAL_FAILURE(bookAndPrint(game));
    const auto tickets = printedTickets();
    ASSERT_EQ(tickets.size(), 2);
    // The second ticket partly covers the first, so it goes first; a grip at the centre of the
    // lower one might catch the upper.
    for (const Sprite* ticket : {tickets[1], tickets[0]}) {
        game.wait(0.8);
        game.drag({ticket->screenBox().center(), onScreen({507, 580})});
    }
    waitForHandOver(game, "TicketView");
}

// ---- The cash drawer

std::vector<Sprite*> money() {
    std::vector<Sprite*> pieces = findAll<Sprite>();
    // Sprites that have neither the ending nor the beginning are dropped, leaving what has to be
    // sorted.
    std::erase_if(pieces, [](const Sprite* each) {
        return !each->picture().ends_with("_Big.png") && !each->picture().starts_with("CC_note_");
    });
    return pieces;
}

Vec2 compartmentOf(const Sprite& piece) {
    static const std::map<int, Vec2> kDropPoints{{1, {592, 229}},  {2, {412, 224}},  {5, {236, 232}},
                                                 {10, {786, 431}}, {20, {591, 422}}, {100, {405, 422}},
                                                 {500, {217, 420}}};
    // A piece whose number is not in the table throws here instead of being dropped somewhere.
    return kDropPoints.at(numberIn(piece.picture()));
}

void playCashCounter(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("CashCounter"));
    // `money` is called once, before the first drag, so the loop does not depend on which pieces
    // can still be found as the drawer fills.
    for (const Sprite* piece : money()) game.drag({piece->screenBox().center(), onScreen(compartmentOf(*piece))});
    waitForHandOver(game, "CashCounter");
}

// ---- The snack bar

void playPopCornView(GameTest& game, int cup) {
    // The switch does not react during the first four seconds or so.
    game.wait(4.6);
    game.tapOn("PCV_MachineParts_9.png");
    // Popping takes about 8.6 s, and a cup is of use only after it.
    game.wait(10.7);
    dragTo(game, numbered("PCV_Plate_%d.png", cup), {720, 521});
    waitForHandOver(game, "PopCornView");
}

void playPopCornFlavourView(GameTest& game, int flavour) {
    game.wait(3.3);
    chooseAndFill(game, numbered("popcorn_flavour_ON_%d.png", flavour), sprite("PCV_Plate_3.png"));
    waitForHandOver(game, "PopCornFlavourView");
}

void playPopCornJuiceView(GameTest& game, int juice, int glass) {
    ASSERT_TRUE(game.waitForScene("PopCornJuiceView"));
    chooseAndFill(game, numbered("Juice_off_%d.png", juice), numbered("PCJ_CupBottle_%d.png", glass));
    waitForHandOver(game, "PopCornJuiceView");
}

// ---- The checkout and the hall

void playbillScreen(GameTest& game) {
    const Sprite& tag = sprite("BS_bill.png");
    for (int item = 0; item < 2; ++item) {
        // The same tag serves both items, so it has to be back above y 600 and at rest before the
        // second drag.
        ASSERT_TRUE(game.waitUntil([&] { return tag.y() > 600 && !tag.isBusy(); }, 10));
        dragTo(game, tag, {445, 465});
    }
    waitForHandOver(game, "billScreen");
}

void playMovieView(GameTest& game) {
    ASSERT_TRUE(game.waitForScene("MovieView"));
    // Items go to the boy and to Ellena in turn, beginning with him. The normal way out is the
    // return below; the loop itself ends only when five seconds bring neither an item nor the
    // pulsing, and that is the failure.
    for (bool forBoy = true; game.waitUntil([&] { return waitingItem() || game.homePulses(); }, 5); forBoy = !forBoy) {
        if (game.homePulses()) return;
        // Cannot be null: the wait has just succeeded, the button does not pulse, and no time has
        // passed in between.
        const Sprite* item = waitingItem();
        dragTo(game, *item, forBoy ? kBoy : kEllena);
        ASSERT_FALSE(canBeSeen(*item)) << item->picture() << " was not taken";
    }
    FAIL() << "the outing did not end";
}

void playMovieOuting(GameTest& game, int flavour, int juice) {
    // The cash drawer comes twice, after the tickets and after the checkout. The lambdas hold
    // references to the arguments, so they must not outlive this call.
    const std::pair<const char*, std::function<void()>> chain[] = {
        {"TicketView", [&] { playTicketView(game); }},
        {"CashCounter", [&] { playCashCounter(game); }},
        {"PopCornView", [&] { playPopCornView(game); }},
        {"PopCornFlavourView", [&] { playPopCornFlavourView(game, flavour); }},
        {"PopCornJuiceView", [&] { playPopCornJuiceView(game, juice); }},
        {"billScreen", [&] { playbillScreen(game); }},
        {"CashCounter", [&] { playCashCounter(game); }},
        {"MovieView", [&] { playMovieView(game); }},
    };
    for (const auto& [scene, play] : chain) {
        // Checked before each step, so a wrong turn is reported by scene name and not as a missing
        // sprite later on.
        ASSERT_EQ(game.sceneName(), scene);
        ASSERT_NO_FATAL_FAILURE(play());
    }
}

} // namespace kelmorath::movie
