/*
 * Keeps the state of the wall repair: workStep says what the next touch may do, and pass says
 * which piece, patches and table row are in use. The frame's hooks build and open the scene; after
 * that, touches and the ends of animations move both values on.
 */
#pragma once

#include "helper/repairs/repair_scene.h"

namespace kelmorath::helper {

/// "Wall Construction", in three passes: a tap spreads cement, and a piece is dragged onto it.
class Phase11 final : public RepairScene {
public:
    Phase11();

private:
    // The first five follow one another in a pass, but the last pass goes from PieceHeld straight
    // to Finished. A piece let go early returns to PieceWaiting.
    enum class Step { WaitingForCement, Spreading, PieceWaiting, PieceHeld, WallChanging, Finished };

    void buildScene() override;
    void buildWorker();
    void buildWall();
    void Character_Create();
    void onKitTapped() override;
    void openWorkHook() override;
    void Digging_Character_Face();
    void pointAtCementTool();

    void onWorkTouched() override;
    void spreadCement();
    static void Startup_Vocal3();
    void Cement_Create();
    void moveWorker(Vec2 offset);
    void offerPiece();
    void takePiece();
    void onTouchesMoved(const Touch& touch) override;
    void setPiece();
    void finishWall();
    void onTouchesEnded(const Touch& touch) override;
    void celebrationHook() override;

    bool isLastPass() const;
    /// That of this pass.
    Sprite* piece() const { return std::array{firstStone, secondStone, stick}[pass]; }

    Step workStep = Step::WaitingForCement;
    // 0 to 2, as piece() indexes with it.
    int pass = 0;

    Skeleton* dad = nullptr;
    Sprite* cementTool = nullptr;
    Sprite* workerHand = nullptr;
    /// His bucket, body, eye and hand.
    std::vector<Sprite*> worker;
    Sprite* bucket = nullptr;
    Sprite* rightWall = nullptr;
    std::array<Sprite*, 12> cementPatches{};
    Sprite* firstStone = nullptr;
    Sprite* secondStone = nullptr;
    Sprite* stick = nullptr;
};

} // namespace kelmorath::helper
