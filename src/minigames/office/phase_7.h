#pragma once

#include "engine/scene/menu.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/overlays.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace kelmorath::office {

/// Dad's office: the child drags the boy onto the chair and taps the keyboard three times, which opens the computer.
class phase_7 final : public SceneLayer {
private:
    enum class Stage { Standing, Seated };

    void init() override;
    void addFigures();
    void addArrows();
    static void EnableOfficeTouch();
    void start_touch() { EnableTouch(); }
    void blockTouch(Seconds duration);

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onResume() override;
    void pickBoyUp();
    void putBoyBack();
    void seatBoy();
    void tapKeyboard();
    void pc_work();
    void open_mini_game();

    // Steps that play no part in this edition.
    void viewstart() {}
    void go_print_work() {}
    void end_proess() {}
    void phase_complet() {}
    void actionfinished() {}
    void Tap_Effect(Sprite* /*button*/) {}
    void Tap_Effect(MenuItem* /*button*/) {}

    SettingPanel* settingPanel = nullptr;
    ParticleSetup* Food_view_Particle = nullptr;
    HintAnimation* hintLayer = nullptr;
    Layer* playArea = nullptr;
    Sprite* background = nullptr;
    /// Shows the boy too, once he sits.
    Skeleton* dadSkeleton = nullptr;
    Skeleton* boySkeleton = nullptr;
    Sprite* keyboardArrow = nullptr;
    Sprite* chairArrow = nullptr;
    /// An invisible box: round the finger during the drag, and round the keyboard afterwards.
    Sprite* dragProxy = nullptr;

    Stage officeStage = Stage::Standing;
    bool boyDragging = false;
    int keyTapCount = 0;
};

} // namespace kelmorath::office
