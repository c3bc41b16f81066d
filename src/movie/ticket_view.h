#pragma once

#include "movie/customers.h"
#include "movie/outing_scene.h"
#include "movie/selector.h"

#include <array>

namespace kelmorath::movie {

/// The ticket window: dial the customers' three wishes, print two tickets and hand them over.
class TicketView final : public OutingScene {
private:
    enum class State { Opening, Selecting, HandingOver, Done };
    /// In the order in which the customers ask.
    enum Wish { kGenre, kFormat, kSeats, kWishCount };

    struct Ticket {
        Sprite* sprite = nullptr;
        Vec2 home{};
        bool delivered = false;
    };

    void init() override;
    void Create_TicktWindow();
    void openWindow();
    void Start_Vocal() override;
    void RandomAnimation();
    /// Takes effect 0.12 s later.
    void EnableTouch();
    void onPress() override;

    void pressConsole();
    void turn(Selector& selector, Sprite* arrow);
    void confirm(int wish);
    void meetWish();
    void askNextWish();
    void SmallStar(Vec2 point);

    void print();
    Sprite* printTicket(Seconds wait, Vec2 landing);
    void hintHandOver();
    void pickUp(Ticket& ticket);
    void deliver(Ticket& ticket);

    State ticketState = State::Opening;
    /// The first that is not met yet.
    int openWish = kGenre;
    bool hasAskedForGenre = false;

    Sprite* background = nullptr;
    Layer* windowLayer = nullptr;
    Skeleton* boySkeleton = nullptr;
    Skeleton* ellenaSkeleton = nullptr;
    Sprite* thoughtBubble = nullptr;
    Sprite* wishPicture = nullptr;
    std::vector<Selector> selectors;
    Sprite* ticketPreview = nullptr;
    std::vector<Sprite*> previews;
    Sprite* printButton = nullptr;
    std::array<Ticket, 2> tickets;
};

} // namespace kelmorath::movie
