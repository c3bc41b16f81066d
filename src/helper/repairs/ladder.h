#pragma once

#include "engine/audio/audio.h"
#include "helper/repairs/repair_scene.h"

namespace kelmorath::helper {

/// "Tree House Repair": five cuts saw a new step off a plank, and it is dragged into the ladder.
class Phase9 final : public RepairScene {
public:
    Phase9();

    /// Silences the scene with a click, and stops its own actions.
    void minigame();

private:
    enum class Step { Sawing, PieceReady, PieceHeld, Fitted };

    void buildScene() override;
    void buildCloseUp();
    void Character_Create();
    void openWorkHook() override;
    void onWorkTouched() override;

    void showCutHint();
    void cut();
    void Hide_Intersect();
    void changePlank();
    void Start_Cutter_Sound();
    void Stop_Cutter_Sound();
    void Wood_Task_Finish();

    void showWoodPieceHint();
    void takePiece();
    void onTouchesMoved(const Touch& touch) override;
    void fitPiece();
    void onTouchesEnded(const Touch& touch) override;
    void Startup_Vocal2();

    Step workStep = Step::Sawing;
    int cutCount = 0;
    EffectId sawSound = 0;

    Sprite* ladderStep = nullptr;
    Sprite* woodPiece = nullptr;
    Sprite* outline = nullptr;
    Sprite* pointer = nullptr;
    Sprite* plank = nullptr;
    Sprite* plankEndA = nullptr;
    Sprite* plankEndB = nullptr;
    NodeRef<ParticleSystem> sawDust;
    Skeleton* boy = nullptr;
    /// Never seen: it runs a cut's timeline.
    Sprite* cutTimer = nullptr;
};

} // namespace kelmorath::helper
