#pragma once

#include "babycare/drag_phase.h"

/// The seven drag phases. Each has its tables and its opening in a file named after its title.
namespace kelmorath::babycare {

/// 1. Crying Baby: side to side while he cries, then up and down until he sleeps.
class Phase_11 final : public DragPhase {
public:
    Phase_11();

private:
    void addScenery() override;
    void playOpening() override;
    void showSecondHint() override;
    void onMoodRevealed() override;
    void onDragBegan() override;
    void sound1();
};

/// 2. Good Morning: swings and lifts in the garden.
class Phase16 final : public DragPhase {
public:
    Phase16();

    void idle_effect();

private:
    void addScenery() override;
    void playOpening() override;
    void start_Sound();
    void start_Timer();
    void showSecondHint() override;
    void onMoveCompleted() override;
    static void random_Vocal();
    void end_Sound() {}
};

/// 4. No Fun: up and down, sideways and aslant.
class Phase42 final : public DragPhase {
public:
    Phase42();

    void startIdelAni() { mayBlink = true; }
    void randomEyeBlink();
    void idle_effect() {}

private:
    void addScenery() override;
    void playOpening() override;
    void playtime_Start();
    void playtime_Start1();
    void showSecondHint() override;
    void onMoveCompleted() override;

    bool mayBlink = false;
};

/// 5. Swinging: four swings and six lifts. Here the finger may rest in the middle of a drag.
class Phase_38 final : public DragPhase {
public:
    Phase_38();

    void phase38Over() { overlay->displayLevelCompletePopup(); }
    void normalPlace();
    void normalPlaceLeft() { normalPlace(); }
    void normalToUp() {}
    void soundVariableManage() { resetSound(); }
    void SoundPlay38(const std::string& clip, Seconds busyFor, int loop);
    static void menuCloseCallback();
    static bool isCollisionBetweenSpriteA38(Sprite& a, Sprite& b, bool pixel) {
        return isCollisionBetweenSpriteA(a, b, pixel);
    }

private:
    void addScenery() override;
    void playOpening() override;
    void firstSound38();
    void instructionSound() { playOneOf(kArrowInstructions); }
    void showSecondHint() override;
    void onDragBegan() override;
    void onTouchesMoved(const Touch& touch) override;
    void onMoveCompleted() override;
    void idleEffectOfMom();

    bool liftedUp = false;
};

/// 6. Baby Ride: the stroller goes to and fro.
class Phase40 final : public DragPhase {
public:
    Phase40();

    void Mom_Eye_Blink() {}

private:
    void addScenery() override;
    void playOpening() override;
    void FirstSound();
    void instructionSound();
    void showSecondHint() override;
    void onMoveCompleted() override;
    void random_Vocal();
};

/// 7. Baby Play: up into the air, and down again.
class Phase10 final : public DragPhase {
public:
    Phase10();

    void Mom_Eye_Blink() {}

private:
    void addScenery() override;
    void playOpening() override;
    void FirstSound();
    void showSecondHint() override;
    void onMoveCompleted() override;
    static void random_Vocal() { playOneOf(kShortPraise); }
};

/// 9. Rocking Bed: along a curve and back. The clock waits for the first touch.
class Phase4 final : public DragPhase {
public:
    Phase4();

    void completePhase() { overlay->displayLevelCompletePopup(); }

private:
    void addScenery() override;
    void playOpening() override;
    void startPhaseSound();
    void showSecondHint() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void set_Touch() override;
    void onMoveCompleted() override;
    void idle_effect();
    void randomAni();
    static void random_Vocal() { playOneOf(kShortPraise); }

    bool clockStarted = false;
};

} // namespace kelmorath::babycare
