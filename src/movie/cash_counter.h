#pragma once

#include "movie/outing_scene.h"

namespace kelmorath::movie {

/// The place in the drawer for the money of one value.
struct Compartment {
    int value;
    Vec2 dropPoint;
    Vec2 settlesAt;
    /// Where the starting hint points. It only ever shows a coin's way.
    Vec2 hintPoint{};
};

/// The cash drawer: sort three coins and three notes. It is visited after the tickets, and again after the checkout.
class CashCounter final : public OutingScene {
public:
    static std::shared_ptr<Scene> createScene1(bool isFirstVisit);
    /// Fades from that layer's scene to a new drawer.
    static void open(SceneLayer& from, bool isFirstVisit);

    explicit CashCounter(bool firstVisit = false) : isFirstVisit(firstVisit) {}

private:
    struct Piece {
        Sprite* sprite;
        const Compartment* compartment;
        bool isNote;
    };

    void init() override;
    void Create_Drawer();
    void Create_Move();
    void Start_Vocal() override;
    void Show_StartingHint();
    void onPress() override;
    void pickUp(const Piece& piece);
    void putAway(const Piece& piece);
    void sendBack(Sprite* piece, Vec2 home);
    void Appreciation();
    void CheckViewDone();

    bool isFirstVisit;
    Sprite* background = nullptr;
    /// A coin and a note in turn.
    std::vector<Piece> pieces;
};

} // namespace kelmorath::movie
