#pragma once

#include "engine/scene/sprite.h"

namespace kelmorath::movie {

/// One thing that a booking settles: the genre, the format or the number of seats.
struct Category {
    const char* picture; ///< a format for the value, which counts from 1
    int values;
    const char* tagPicture;
    float tagX;
    float cardsX;
    float arrowsX;
    float raisedOnCard = 0;
    Vec2 placeOnTicket;
    float scaleOnTicket = 1;
    const char* question;
};

/// A stack of cards that two arrows flip through, under a tag that confirms the card on show. It keeps the value that
/// the customers wish for, which it draws at random.
class Selector {
public:
    Selector(Node* parent, const Category& category);

    const Category& category() const { return *category_; }
    int value() const { return index_ + 1; }
    std::string shownPicture() const;
    std::string wishedPicture() const;

    bool canTurn(const Sprite* arrow) const;
    void turn(Sprite* arrow);
    bool canConfirm() const;
    /// Spends the tag until the next turn.
    void confirm();
    /// Has the wished card wiggle.
    void giveAway();
    /// The wish is met: the cards stand still and the arrows are dead for good.
    void lock();

    Sprite* tag;
    Sprite* upArrow;
    Sprite* downArrow;

private:
    Sprite* addCard(Node* parent, int value) const;

    const Category* category_;
    std::vector<Sprite*> cards_;
    int index_ = 0;
    int wish_;
};

/// To 1.1 and back, in 0.4 s.
Action swell();
Action wiggleForever();

} // namespace kelmorath::movie
