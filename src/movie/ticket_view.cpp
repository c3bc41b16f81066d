/*
 * Books a film and hands over the tickets, with ticketState deciding what a touch can do. While
 * selecting, the thought bubble shows one wish at a time; confirming the matching card locks its
 * selector and moves openWish on, and after the last wish the print button comes alive. The two
 * printed tickets are then carried to the customers, and once both are delivered the cash counter
 * opens. Touch is off during the longer animations, and the callbacks at their ends turn it on
 * again.
 */
#include "movie/ticket_view.h"

#include "movie/cash_counter.h"
#include "movie/choices.h"
#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

// clang-format off
constexpr Category kCategories[] = {
    {.picture = "TV_MovieType_%d.png", .values = 8, .tagPicture = "TV_Tag_1.png",
     .tagX = 267, .cardsX = 188, .arrowsX = 266, .placeOnTicket = {194, 38},
     .question = "Select the genre of the movie.mp3"},
    {.picture = "TV_MovieFormat_%d.png", .values = 2, .tagPicture = "TV_Tag_2.png",
     .tagX = 517, .cardsX = 435, .arrowsX = 517, .placeOnTicket = {133, 147},
     .question = "Choose the format of the movie.mp3"},
    {.picture = "TV_MovieSeat_%d.png", .values = 3, .tagPicture = "TV_Tag_3.png",
     .tagX = 766, .cardsX = 688, .arrowsX = 771, .raisedOnCard = 5, .placeOnTicket = {250, 148}, .scaleOnTicket = 0.85,
     .question = "Now select the number of seats.mp3"},
};
// clang-format on

constexpr int k3DFormat = 2;
constexpr Seconds kOpeningTime = 0.3;
/// The customers walk in from either side.
constexpr Vec2 kEntrance{500, 0};
constexpr Vec2 kCustomersPlace{507, 592};
constexpr const char* kPrinterClip = "bill come out from machine.mp3";

Sprite* addBlankTicket(Node* parent, Vec2 position) {
    Sprite* ticket = createSprite(parent, "TV_tickt.png", position, 1);
    ticket->setAnchor({0.5, 0});
    return ticket;
}

Sprite* writeOn(Sprite* ticket, const Selector& selector) {
    Sprite* entry = createSprite(ticket, selector.shownPicture(), selector.category().placeOnTicket, 2);
    entry->setScale(selector.category().scaleOnTicket);
    return entry;
}

} // namespace

void TicketView::init() {
    buildFrame();
    settingPanel->setVisible(false);
    hintLayer = add<HintAnimation>(50);
    particleLayer = add<ParticleSetup>(50);
    background = createBackground(this, "TV_BG_1.png");
    // Comes before the bubble, which shows the genre that its selector has drawn as the wish.
    Create_TicktWindow();

    thoughtBubble = createSprite(this, "Ticket_Thinking.png", {320, 635}, 10);
    thoughtBubble->setAnchor({0, 0});
    thoughtBubble->setScale(0);
    wishPicture = createSprite(thoughtBubble, selectors[kGenre].wishedPicture(), thoughtBubble->size() / 2.F, 10);

    lockOpening(kOpeningTime);
    background->after(kOpeningTime, [this] { openWindow(); });
}

void TicketView::Create_TicktWindow() {
    windowLayer = add<Layer>(5);
    // Both customers start 500 outside their places, the boy at 179 - 500 = -321, and openWindow()
    // moves them in by the same kEntrance.
    boySkeleton = addCustomer(windowLayer, kBoy, 1, Vec2(179, -89) - kEntrance, 0);
    ellenaSkeleton = addCustomer(windowLayer, kEllena, 0.9, Vec2(722, 60) + kEntrance, 0);
    createSprite(windowLayer, "TV_BG_2.png", windowCenter());
    createSprite(windowLayer, "TV_BG_2Cut.png", windowCenter(), 2);

    // The list must not grow after this, since askNextWish() gives references to its elements to
    // actions that run later. Its order is also that of previews and of the indexes kGenre,
    // kFormat, kSeats and openWish.
    for (const Category& category : kCategories) selectors.emplace_back(windowLayer, category);
    ScaleInOutEffect(selectors[kGenre].tag);

    ticketPreview = addBlankTicket(windowLayer, {507, 315});
    for (const Selector& selector : selectors) {
        Sprite* preview = previews.emplace_back(writeOn(ticketPreview, selector));
        preview->setVisible(false);
        preview->setOpacity(0);
    }
    printButton = createSprite(windowLayer, "MTRight_button.png", {760, 534}, 10);
    printButton->setOpacity(kDimmed);
    schedule(&TicketView::RandomAnimation);
}

void TicketView::openWindow() {
    ticketState = State::Selecting;
    settingPanel->setVisible(true);
    boySkeleton->run(moveBy(0.5, kEntrance));
    ellenaSkeleton->run(moveBy(0.5, -kEntrance));
    scheduleOnce(&TicketView::Start_Vocal, 0.5);
    // The bubble reaches full size after 1.5 s, and only then can the child answer.
    // wiggleForever() turns it without scaling it, which confirm() relies on.
    thoughtBubble->run(sequence(delay(0.5), easeBackOut(scaleTo(1.0, 1)), call([this] {
                                    thoughtBubble->run(wiggleForever());
                                    EnableTouch();
                                    selectors[kGenre].giveAway();
                                })));
    startIdleReminder();
}

void TicketView::Start_Vocal() {
    boySkeleton->setAnimation(kCustomerTrack, "Lipsing2");
    PlayVocal("Let's book the ticket first.mp3", 0.3);
}

void TicketView::RandomAnimation() {
    if (ticketState == State::Opening) return;
    shuffleIdle(boySkeleton, kBoy.idles);
    shuffleIdle(ellenaSkeleton, kEllena.idles);
}

void TicketView::EnableTouch() {
    // The qualified name reaches the base class; a bare EnableTouch() would call this method again
    // and again.
    after(0.12, [this] { SceneLayer::EnableTouch(); });
}

void TicketView::onPress() {
    if (ticketState == State::Selecting) return pressConsole();
    if (ticketState != State::HandingOver) return;
    // The second ticket is printed later and lies close to the first, so it is asked first. One
    // that is still being printed or sliding back is busy and stays put.
    for (Ticket* ticket : {&tickets[1], &tickets[0]}) {
        if (isHit(ticket->sprite) && !ticket->sprite->isBusy()) return pickUp(*ticket);
    }
}

// ---- Booking

void TicketView::pressConsole() {
    for (Selector& selector : selectors) {
        for (Sprite* arrow : {selector.upArrow, selector.downArrow}) {
            if (isHit(arrow) && selector.canTurn(arrow)) return turn(selector, arrow);
        }
    }
    if (isHit(printButton) && printButton->opacity() == kReady) return print();
    // A wish that is not being asked for yet can be confirmed too; that fills in the preview but
    // leaves the wish open.
    for (const int wish : {kGenre, kFormat, kSeats}) {
        if (isHit(selectors[wish].tag) && selectors[wish].canConfirm()) return confirm(wish);
    }
}

void TicketView::turn(Selector& selector, Sprite* arrow) {
    // The flag is touched only when the genre's up arrow is tapped, so other arrows don't use up
    // the question. std::exchange sets it and returns the old value, which is false just once.
    if (arrow == selectors[kGenre].upArrow && !std::exchange(hasAskedForGenre, true)) {
        PlayVocal(selector.category().question);
    }
    selector.turn(arrow);
}

// Copies the card on show to the preview, wanted or not. Picture names differ between categories,
// so a match with the bubble also means that this is the open wish: TV_MovieSeat_2.png never
// equals TV_MovieFormat_2.png.
void TicketView::confirm(int wish) {
    Selector& selector = selectors[wish];
    selector.confirm();
    // Only the wish that the bubble shows, at its full size, can be met.
    if (thoughtBubble->scale().x == 1 && wishPicture->picture() == selector.shownPicture()) meetWish();

    Sprite* preview = previews[wish];
    preview->stopActions();
    preview->setVisible(true);
    preview->setOpacity(0);
    preview->setPicture(selector.shownPicture());
    preview->run(fadeIn(0.5));
    SmallStar({508, 419});
}

void TicketView::meetWish() {
    // Must come before the increment, while openWish still names the wish just met.
    selectors[openWish].lock();
    ++openWish;
    for (int met = 0; met < openWish; ++met) selectors[met].tag->stopActions();
    thoughtBubble->stopActions();
    if (openWish < kWishCount) return askNextWish();

    thoughtBubble->run(easeBackIn(scaleTo(1.0, 0)));
    printButton->setOpacity(kReady);
    printButton->run(repeatForever(swell()));
}

void TicketView::askNextWish() {
    Selector& next = selectors[openWish];
    // Runs while the bubble is at scale 0, so the change of picture goes unseen.
    const auto changeMind = [this, &next] {
        wishPicture->setPicture(next.wishedPicture());
        thoughtBubble->run(wiggleForever());
    };
    const auto ask = [this, &next] {
        next.giveAway();
        EnableTouch();
        PlayVocal(next.category().question);
    };
    // The bubble needs 1.0 + 0.5 + 1.0 = 2.5 s to come back. A tag confirmed before that would be
    // spent without meeting the wish.
    DisableTouch();
    ScaleInOutEffect(next.tag);
    thoughtBubble->run(
        sequence(easeBackIn(scaleTo(1.0, 0)), delay(0.5), call(changeMind), easeBackIn(scaleTo(1.0, 1)), call(ask)));
}

void TicketView::SmallStar(Vec2 point) {
    AddParticle(this, "ToolCompleteParticle.plist", point, false, true, 50);
}

// ---- The tickets

void TicketView::print() {
    // From here on onPress() looks at the tickets alone, so the button can't print twice although
    // it stays at kReady.
    ticketState = State::HandingOver;
    isSelected3D = selectors[kFormat].value() == k3DFormat;
    DisableTouch();
    TapSound();
    printButton->stopActions();
    // Touch returns after 0.4 + 3.0 = 3.4 s, when the second ticket has landed at 1.5 + 1.0 + 0.5
    // = 3.0 s.
    printButton->run(sequence(swell(), delay(3.0), call([this] {
                                  EnableTouch();
                                  hintHandOver();
                                  PlayVocal("Give tickets to the customer.mp3");
                              })));

    audio().playEffect(kPrinterClip);
    after(1.5, [] { audio().playEffect(kPrinterClip); });
    tickets[0] = {.sprite = printTicket(0, {132, 429}), .home = {132, 459}};
    tickets[1] = {.sprite = printTicket(1.5, {154, 417}), .home = {154, 417}};
}

Sprite* TicketView::printTicket(Seconds wait, Vec2 landing) {
    Sprite* ticket = addBlankTicket(windowLayer, {512, 142});
    ticket->setScale(0.5);
    // By now each selector is locked on its wish, so the cards on show are what the customers
    // asked for.
    for (const Selector& selector : selectors) writeOn(ticket, selector);
    ticket->run(sequence(delay(wait), moveTo(1.0, {512, 370}), easeBackIn(moveTo(0.5, landing))));
    return ticket;
}

void TicketView::hintHandOver() {
    hintDrag(1.0, {127, 467}, {521, 579});
}

void TicketView::pickUp(Ticket& ticket) {
    const auto slideBack = [this, &ticket] {
        ticket.sprite->run(sequence(easeBackIn(moveTo(0.3, ticket.home)), LocalZOrderAction::create(1)));
        hintHandOver();
    };
    TapSound();
    hintLayer->HideHint();
    // In front of the console while it is carried; slideBack returns it to 1, behind the window
    // picture at 2.
    ticket.sprite->setZ(20);
    ticket.sprite->setPosition(touchPoint);
    carry({.item = ticket.sprite,
           .target = {kCustomersPlace},
           .onDrop = [this, &ticket] { deliver(ticket); },
           .onMiss = slideBack});
}

void TicketView::deliver(Ticket& ticket) {
    DisableTouch();
    // Set before the check below, which counts this ticket too.
    ticket.delivered = true;
    ticket.sprite->setOpacity(kUsed);
    ticket.sprite->run(sequence(moveTo(0.3, kCustomersPlace + Vec2(25, 0)), parallel(scaleTo(0.3, 0), fadeOut(0.3)),
                                call([this] { EnableTouch(); })));
    particleLayer->ResetParticle(false, {507, 630}, 0.5);
    if (!std::ranges::all_of(tickets, &Ticket::delivered)) return hintHandOver();

    // The ticket's action turns touch on again after about 0.7 s, before the counter opens at 1.0
    // s. In this state onPress() ignores whatever comes in between.
    ticketState = State::Done;
    background->after(1.0, [this] { CashCounter::open(*this, /*isFirstVisit=*/true); });
}

} // namespace kelmorath::movie
