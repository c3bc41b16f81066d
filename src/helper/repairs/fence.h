#pragma once

#include "engine/audio/audio.h"
#include "helper/repairs/repair_scene.h"

namespace kelmorath::helper {

/// "Fencing Repair": two blows of the hammer for each of four screws make two loose boards fast.
class Phase7 final : public RepairScene {
public:
    Phase7();

private:
    void buildScene() override;
    Sprite* addLooseBoard(const char* picture, const char* screw, Vec2 top, float swing);
    void buildCloseUp();
    void onPanelOpened() override;
    void openWorkHook() override;
    void Character_Create();
    void RandomAnimation();

    bool onTouchesBegan(const Touch& touch) override;
    void onWorkTouched() override;
    void Screw_Image_change();
    void finishFence();
    void celebrationHook() override;

    void Startup_Vocal1() override;
    void Startup_Vocal2();
    void Startup_Vocal3();
    void Hammer_Sound();

    /// The blows so far.
    int workStep = 0;
    EffectId squeak = 0;

    /// Busy from one blow until the next may fall.
    Sprite* background = nullptr;
    std::array<Sprite*, 2> boards{};
    std::vector<Sprite*> screws;
    Layer* boyLayer = nullptr;
    Skeleton* boy = nullptr;
    Sprite* hammerTarget = nullptr;
};

} // namespace kelmorath::helper
