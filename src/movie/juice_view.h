#pragma once

#include "movie/pouring_machine.h"
#include "movie/snacks.h"

namespace kelmorath::movie {

/// The juice machine, which fills one of three glasses. The glass's size is not passed on.
class PopCornJuiceView final : public PouringMachine {
public:
    PopCornJuiceView();

private:
    struct Glass : Cup {
        Sprite* juice = nullptr;
    };

    void init() override;
    void Create_PlayArea();
    void addGlass(int size);
    void Start_Vocal() override;
    void bringVessels() override;
    void pressVessels() override;
    void standUnderTap();
    void fillVessel() override;

    std::vector<Glass> cups;
    const Glass* chosenCup = nullptr;
};

} // namespace kelmorath::movie
