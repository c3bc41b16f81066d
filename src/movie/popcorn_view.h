#pragma once

#include "movie/outing_scene.h"
#include "movie/snacks.h"

#include <span>

namespace kelmorath::movie {

/// The popcorn machine: switch it on, watch the corn pop, and hold one of three cups under the outlet.
class PopCornView final : public OutingScene {
public:
    PopCornView() : OutingScene("Tap Button.mp3") {}

private:
    void init() override;
    void CreatePopCornMachine();
    void addMachineParts();
    void addCup(int size);
    void Start_Vocal() override;
    void onPress() override;

    void startPopping();
    void endPopping();
    void pickUp(int size);
    void standUnderOutlet(int size);
    void PopCornEffect();

    Layer* machineLayer = nullptr;
    HintAnimation* dropHintLayer = nullptr;
    Sprite* background = nullptr;
    Sprite* crank = nullptr;
    Sprite* lid = nullptr;
    Sprite* powerSwitch = nullptr;
    Sprite* tray = nullptr;
    std::vector<Cup> cups;

    std::vector<Sprite*> pilePieces;
    /// For each piece, the point of the pile that it lands on.
    std::vector<int> pileOrder;
    std::vector<Sprite*> fillPieces;
    std::span<const Vec2> fillPoints;
    std::size_t fillCount = 0;
};

} // namespace kelmorath::movie
