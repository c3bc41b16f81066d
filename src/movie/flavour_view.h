/*
 * Fits the shared pouring machine with one vessel, a tub, by overriding the steps in which vessels
 * come in, are pressed and are filled.
 */
#pragma once

#include "movie/pouring_machine.h"

namespace kelmorath::movie {

/// The flavour machine, which seasons the tub of popcorn.
class PopCornFlavourView final : public PouringMachine {
public:
    PopCornFlavourView();

private:
    void init() override;
    void Create_PlayArea();
    void Start_Vocal() override;
    void bringVessels() override;
    void pressVessels() override;
    void fillVessel() override;
    void hintTheWay(Seconds wait);

    Sprite* tub = nullptr;
    Sprite* flavouredPopcorn = nullptr;
    // Covers flavouredPopcorn until fillVessel() fades it out.
    Sprite* plainPopcorn = nullptr;
    Sprite* tubShadow = nullptr;
};

} // namespace kelmorath::movie
