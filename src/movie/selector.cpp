/*
 * Flips through the values of one category as a stack of cards, with one card open at a time.
 * index_ counts from 0, while value() and wish_ count from 1. The caller must ask canTurn() before
 * turn() and canConfirm() before confirm(), which check nothing themselves.
 */
#include "movie/selector.h"

#include "movie/outing_scene.h"
#include "toolkit/helpers.h"

namespace kelmorath::movie {
namespace {

constexpr Vec2 kTop{0.5, 1};
constexpr Vec2 kBottom{0.5, 0};
/// A tag, unlike all else, answers at this opacity and is spent at full.
constexpr int kArmed = 254;

/// It keeps an arrow busy, so that one takes a tap every 0.9 s at most.
Action press() {
    return sequence(swell(), delay(0.5));
}

// Folds a card to height 0 or opens it to 1 along one edge. On a turn up, the old card shrinks to
// its top edge while the new one grows from its bottom edge; on a turn down the edges change
// roles.
void flip(Sprite* card, Vec2 hinge, float height) {
    card->setAnchor(hinge);
    card->run(scaleTo(0.5, 1, height));
}

} // namespace

Action swell() {
    return pulse(0.2, 1.1);
}

Action wiggleForever() {
    return repeatForever(rotateTo(0.2, 3), rotateTo(0.2, -3));
}

// Keeps a pointer to the category, which must therefore outlive the selector.
Selector::Selector(Node* parent, const Category& category)
    : category_(&category), wish_(1 + randomBelow(category.values)) {
    tag = createSprite(parent, category.tagPicture, {category.tagX, 280}, 3);
    tag->setOpacity(kArmed);
    for (int value = 1; value <= category.values; ++value) cards_.push_back(addCard(parent, value));

    upArrow = createSprite(parent, "TV_Common_up.png", {category.arrowsX, 194}, 2);
    upArrow->setAnchor(kBottom);
    downArrow = createSprite(parent, "TV_Common_down.png", {category.arrowsX, 147}, 2);
    downArrow->setAnchor(kTop);
    downArrow->setOpacity(kDimmed);
}

Sprite* Selector::addCard(Node* parent, int value) const {
    Sprite* card = createSprite(parent, "TV_Common_gren.png", {category_->cardsX, 140}, 2);
    card->setPlacedByCorner(true);
    // Only the card for value 1 starts open, to match an index_ of 0.
    card->setScaleY(value == 1 ? 1 : 0);
    createSprite(card, getFormatedString(category_->picture, value),
                 card->size() / 2.F + Vec2(0, category_->raisedOnCard));
    return card;
}

std::string Selector::shownPicture() const {
    return getFormatedString(category_->picture, value());
}

std::string Selector::wishedPicture() const {
    return getFormatedString(category_->picture, wish_);
}

bool Selector::canTurn(const Sprite* arrow) const {
    const bool hasCardLeft = arrow == upArrow ? value() < category_->values : value() > 1;
    return hasCardLeft && arrow->opacity() == kReady && !arrow->isBusy();
}

void Selector::turn(Sprite* arrow) {
    const bool up = arrow == upArrow;
    audio().playEffect("Arrow up down tap.mp3");
    arrow->run(press());

    flip(cards_[index_], up ? kTop : kBottom, 0);
    index_ += up ? 1 : -1;
    flip(cards_[index_], up ? kBottom : kTop, 1);
    // With two values, a turn up from 1 dims the up arrow and readies the down arrow.
    upArrow->setOpacity(value() < category_->values ? kReady : kDimmed);
    downArrow->setOpacity(value() > 1 ? kReady : kDimmed);

    // Ends the pulse of an earlier turn before a new one starts.
    tag->stopActions();
    tag->setOpacity(kArmed);
    tag->run(repeatForever(swell()));
    giveAway();
}

bool Selector::canConfirm() const {
    return tag->opacity() == kArmed;
}

void Selector::confirm() {
    TapSound();
    tag->setOpacity(255);
    tag->run(press());
}

void Selector::giveAway() {
    // The wished card may be folded away; it then wiggles unseen until a turn opens it.
    cards_[wish_ - 1]->run(wiggleForever());
}

void Selector::lock() {
    // canTurn() asks for kReady, so dimming stops the arrows, and without turns nothing arms the
    // tag again.
    upArrow->setOpacity(kDimmed);
    downArrow->setOpacity(kDimmed);
    for (Sprite* card : cards_) {
        card->stopActions();
        card->setRotation(0);
        card->setScaleY(card == cards_[index_] ? 1 : 0); // a flip may have been under way
    }
}

} // namespace kelmorath::movie
