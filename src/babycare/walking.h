#pragma once

#include "babycare/baby_phase.h"

namespace kelmorath::babycare {

/// 8. Walking: a foot sign falls past a green bar, on the right and on the left in turn. A tap on that side's button
/// while the sign is on the bar is a step, and eight steps win.
class Phase_20 final : public BabyPhase {
public:
    Phase_20() : BabyPhase({8, kWalking, &como20}) {}

private:
    /// One side of the screen.
    struct Leg {
        const char* buttonPicture;
        int buttonTag;
        float laneX;
        float barX;
        float buttonX;
        float buttonTurn;
        Seconds scrollTime;

        Sprite* sign = nullptr;
        Sprite* greenBar = nullptr;
        MenuItem* button = nullptr;
        Sprite* hitMark = nullptr;
        Sprite* missMark = nullptr;
        /// Whether its button takes a tap now.
        bool armed = false;
    };

    void init() override;
    void addPath();
    void addControls(Leg& leg);
    void playOpening();

    static void dropSign(Leg& leg);
    static void resumeSign(Leg& leg);
    void RightLegCrossResumeBegin() { dropSign(right); }
    void LeftLegCrossResumeBegin() { dropSign(left); }
    void RightLegCrossResume() { resumeSign(right); }
    void LeftLegCrossResume() { resumeSign(left); }

    void menu_action(MenuItem& item);
    void stumble(Leg& leg);
    void takeStep(Leg& leg);
    void followRightStep();
    void followLeftStep();
    void progressbar();
    void particle_sound();
    void starting_sound() {}
    void start_walking_Sound();
    void complete_sound();
    void complete_level();

    void BackEalk();
    void RightWalk();
    void LeftWalk();
    void walk(const char* animation, const Routine& standing);
    void CommonAnimation();
    void CompleteAnimation();

    Leg left{.buttonPicture = "#3_ph_20_left-leg_button.png",
             .buttonTag = 101,
             .laneX = 70,
             .barX = 101,
             .buttonX = 180,
             .buttonTurn = -70,
             .scrollTime = 3.0};
    Leg right{.buttonPicture = "#3_ph_20_right-leg_button.png",
              .buttonTag = 102,
              .laneX = 955,
              .barX = 925,
              .buttonX = 845,
              .buttonTurn = 70,
              .scrollTime = 2.0};

    Layer* sceneryLayer = nullptr;
    /// Taps are ignored while it fades, in or out.
    Sprite* dimCover = nullptr;
    HintAnimation* hintLayer = nullptr;
    ProgressBar* walkProgress = nullptr;
    Skeleton* babySkeleton = nullptr;
    ParticleSetup* particleLayer = nullptr;
    /// How the baby blinks and stands between steps.
    const Routine* idleState = nullptr;
    int stepCount = 0;
};

} // namespace kelmorath::babycare
