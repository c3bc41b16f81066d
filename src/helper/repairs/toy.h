/*
 * The frame's hooks build and open the scene, and the touch handlers then move workStep along
 * until turns reaches three. buildScene must have run before the work is touched, as it sets the
 * sprite pointers.
 */
#pragma once

#include "helper/repairs/repair_scene.h"

namespace kelmorath::helper {

/// "Repairing Toy": the wheel, its screw and the screwdriver are dragged into place, and three taps turn the screw in.
class Phase6_dad final : public RepairScene {
public:
    Phase6_dad();

private:
    // Goes forward one step at a time. A wheel or screw let go early goes back one, from WheelHeld
    // to WheelLoose or from ScrewHeld to WheelFitted.
    enum class Step { WheelLoose, WheelHeld, WheelFitted, ScrewHeld, ScrewSet, ScrewdriverHeld, Turning };

    void buildScene() override;
    void buildCloseUp();
    void Character_Create();
    void openWorkHook() override;

    void onWorkTouched() override;
    void takePart(Step held);
    void onTouchesMoved(const Touch& touch) override;
    bool dragOnto(Sprite* part, float lift, const Rect& target);
    void acknowledgeDrop(Step next, Vec2 burst);
    void fitWheel();
    void setScrew();
    void setScrewdriver();
    void onTouchesEnded(const Touch& touch) override;
    void putBack(Sprite* part, Vec2 home, Step loose);

    void turnScrew();
    void Screw_Driver_Animation();
    void Wheel_Image_Change();
    void finishToy();
    void celebrationHook() override;

    void Startup_Vocal1() override;
    void Startup_Vocal2();

    Step workStep = Step::WheelLoose;
    // Counts up at the tap, from 0 to 3.
    int turns = 0;

    Sprite* toy = nullptr;
    Sprite* looseWheel = nullptr;
    Sprite* looseScrew = nullptr;
    Skeleton* boy = nullptr;
    Sprite* fittedWheel = nullptr;
    Sprite* wheel = nullptr;
    Sprite* screw = nullptr;
    Sprite* screwdriver = nullptr;
};

} // namespace kelmorath::helper
