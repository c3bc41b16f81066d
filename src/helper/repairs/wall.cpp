/*
 * Runs the wall repair in three rounds, guided by kPasses and kPatches. In a pass, a tap on the
 * cement tool starts the worker's strokes, Cement_Create then offers the piece, and a drag into
 * the drop area leads to setPiece, which changes the wall. Cement_Create runs again after that
 * change and moves on to the next pass; the last pass goes to finishWall and Level_Complete
 * instead. workStep decides which touches count, and pass picks the table row, the piece and the
 * patches.
 */
#include "helper/repairs/wall.h"

#include "helper/stagecraft.h"

#include <utility>

namespace kelmorath::helper {
namespace {

constexpr const char* kStone = "Phase11_Cement_stone_%d.png";
constexpr const char* kStick = "Phase11_Cement_stick_%d.png";

struct Pass {
    const char* piecePictures;
    Vec2 pieceHome;
    /// The cement patch that the hint leads to.
    int hintPatch;
    /// Of the finger, not of the piece.
    Rect dropArea;
    Vec2 burst;
    /// How the worker shifts when he has spread the cement.
    Vec2 workerStep;
    // Null in the last row, where setPiece leaves for finishWall before reading it.
    const char* wallAfter = nullptr;
    const char* praise = nullptr;
};

// clang-format off
constexpr Pass kPasses[] = {
    {kStone, {163.49852, 485},  0, {{615, 310}, {100, 78}}, {632, 348}, {30, 0},   "phase11_right_side_wall2.png"},
    {kStone, {163.49852, 485},  2, {{663, 282}, {100, 78}}, {705, 345}, {-30, 30}, "phase11_right_side_wall3.png",
     "aha thats nice.mp3"},
    {kStick, {141.453781, 544.851013}, 6, {{620, 310}, {200, 78}}, {630, 446}, {30, 0}},
};
// clang-format on

struct Patch {
    // Row of kPasses. The order of the patch table matters as well, since hintPatch is an index
    // into it: 2 is the patch at {707, 340}.
    int pass;
    Seconds showsAfter;
    Vec2 place;
};

constexpr Patch kPatches[] = {
    {0, 0.5, {633, 340}}, {0, 0.7, {670, 338}}, {1, 0.5, {707, 340}}, {1, 0.7, {728, 341}}, {2, 0.5, {627, 369}},
    {2, 0.8, {670, 369}}, {2, 1.6, {710, 369}}, {2, 1.6, {762, 369}}, {2, 1.8, {804, 370}}, {2, 2.0, {852, 369}},
};

/// The hand hangs upside down, above and to the left of what it points at.
constexpr Vec2 kHandOffset{-30, 50};

Action trowelStroke() {
    return animateFrames(numbered("Phase11_right_hand_%d.png", 14), 0.1);
}

void flicker(Sprite* piece, const char* pictures) {
    piece->run(repeatForever(animateFrames(numbered(pictures, {1, 2}), 0.5)));
}

} // namespace

Phase11::Phase11()
    : RepairScene({.toolIndex = 10,
                   .panel = &tool_panel11,
                   .kitPlace = {645, 208},
                   .kitZ = 500,
                   .firstLine = "o ho the compound wall is broken.mp3",
                   .secondLineAfter = 3.65,
                   .secondLine = "lets fix it.mp3",
                   .homePulsesAtOnce = true}) {}

void Phase11::buildScene() {
    createBackground(this, "Phase11_Normal_Bg_ipad.png");
    // buildWorker puts the bucket in the worker list, so it has to exist before that call.
    bucket = createHidden(this, "Phase11_Cement_use_bucket.png", {783.495117, 324.3284});
    cementTool = createHidden(this, "Phase11_Cement_use_tool.png", {781.550049, 399.107635});
    cementTool->setScale(0.8);
    dad = createSkeletonAnimation(this, "dad", 1.21, {536, 221}, 0);
    dad->setAnimation(kTrack, "Idle_EB", Loop::Yes);
    buildWorker();
    createSprite(this, "Phase11_Normal_Bg_ROAD.png", {573, 117});
    buildWall();
    addHintHand(0.5);
    addToolCompleteParticle(this);
    Character_Create();
}

// The sprites stay hidden until Digging_Character_Face. The cement tool is not in the list,
// because it is hidden and moved on its own.
void Phase11::buildWorker() {
    Sprite* body = createHidden(this, "phase11_char1_body_1.png", {643.703674, 424.967468});
    Sprite* eye = createHidden(this, "phase11_eye_ani_1.png", {637, 543});
    eye->setScale(0.9);
    eye->run(repeatForever(animateFrames(numbered("phase11_eye_ani_%d.png", {1, 2, 3, 2, 1}), 0.1), delay(3.0)));
    workerHand = createHidden(this, "Phase11_right_hand_0.png", {704, 411});
    workerHand->setScale(0.28);
    worker = {bucket, body, eye, workerHand};
}

void Phase11::buildWall() {
    const std::string coping = getFormatedString(kStick, 1);
    createSprite(this, "phase11_left_side_wall.png", {194, 310});
    createSprite(this, coping, {318, 375});
    createSprite(this, coping, {16, 375});
    // The depths keep the order: cement patches at 48, this wall and the resting pieces at 49, the
    // last sprite below at 50, and a piece being dragged at 51.
    rightWall = createSprite(this, "phase11_right_side_wall1.png", {915, 327}, 49);
    for (int i = 0; i < std::ssize(cementPatches); ++i) {
        cementPatches[i] = createHidden(this, getFormatedString("Phase11_Cement_reaper-cament_%d.png", 1 + i % 2),
                                        i < std::ssize(kPatches) ? kPatches[i].place : Vec2(), 48);
    }
    firstStone = createSprite(this, getFormatedString(kStone, 1), kParked, 49);
    secondStone = createSprite(this, getFormatedString(kStone, 1), kParked, 49);
    createSprite(this, coping, {968, 376}, 49)->setScaleX(1.25);
    stick = createSprite(this, coping, kParked, 49);
    stick->setScaleX(-0.7);
    createSprite(this, "Phase11_Normal_Bg_STARI.png", {534, 333}, 50)->setScaleY(1.2);
}

void Phase11::Character_Create() {
    addStandingFigure(Main_Character::InProfile, {-250, 0}, 1, 100);
}

void Phase11::onKitTapped() {
    audio().stopAllEffects();
}

void Phase11::openWorkHook() {
    pointAtCementTool();
    Digging_Character_Face();
}

void Phase11::Digging_Character_Face() {
    for (Sprite* part : worker) part->setVisible(true);
    cementTool->setVisible(true);
}

void Phase11::pointAtCementTool() {
    // Reads the tool's present place, which moveWorker shifts after the first two passes.
    hintHand->setPosition(cementTool->position() + kHandOffset);
    hintHand->setRotation(180);
    hintHand->run(repeatForever(moveBy(1.0, {0, -20}), moveBy(1.0, {0, 20})));
}

bool Phase11::isLastPass() const {
    return pass == std::ssize(kPasses) - 1;
}

void Phase11::onWorkTouched() {
    if (workStep == Step::WaitingForCement && isHit(cementTool)) {
        spreadCement();
    } else if (workStep == Step::PieceWaiting && isHit(piece())) {
        takePiece();
    }
}

// ---- The cement

void Phase11::spreadCement() {
    workStep = Step::Spreading;
    putHintHandAway();
    cementTool->setVisible(false);
    for (int i = 0; i < std::ssize(kPatches); ++i) {
        // Each patch waits its own time, so the cement spreads along with the strokes. The last
        // pass gets a second stroke, and its patches appear up to 2.0 s in, against 0.7 s in the
        // others.
        if (kPatches[i].pass == pass) cementPatches[i]->run(sequence(delay(kPatches[i].showsAfter), show()));
    }
    Startup_Vocal3();
    workerHand->run(
        sequence(isLastPass() ? sequence(trowelStroke(), call(Startup_Vocal3), trowelStroke()) : trowelStroke(),
                 animateFrames({"Phase11_right_hand_0.png"}, 0.1), call([this] { Cement_Create(); })));
}

void Phase11::Startup_Vocal3() {
    audio().playEffect("shovel 1.mp3");
}

/// Follows every animation of the cement and of the wall.
void Phase11::Cement_Create() {
    if (workStep == Step::WallChanging) {
        // Only now does the pass advance, so taps on the cement tool are ignored while the wall
        // picture changes.
        ++pass;
        workStep = Step::WaitingForCement;
    } else if (workStep == Step::Spreading) {
        moveWorker(kPasses[pass].workerStep);
        cementTool->setVisible(!isLastPass());
        offerPiece();
        hintHand->setRotation(195);
        // Both ends get the hand's offset: in the first pass it goes from about {133.5, 535} to
        // {603, 390}.
        showDrag(piece()->position() + kHandOffset, kPatches[kPasses[pass].hintPatch].place + kHandOffset);
    }
}

/// He leaves his bucket and his tool behind once he has done with them.
void Phase11::moveWorker(Vec2 offset) {
    // The first two steps add up to {0, 30}. On the last pass body, eye and hand move by {30, 0}
    // more, while the bucket stays.
    for (Sprite* part : worker) {
        if (part != bucket || !isLastPass()) part->setPosition(part->position() + offset);
    }
    if (!isLastPass()) cementTool->setPosition(cementTool->position() + offset);
}

// ---- The pieces

void Phase11::offerPiece() {
    // Also brings back a piece let go outside the drop area, from onTouchesEnded. takePiece has
    // stopped the earlier flicker by then, so only one runs.
    workStep = Step::PieceWaiting;
    piece()->setPosition(kPasses[pass].pieceHome);
    flicker(piece(), kPasses[pass].piecePictures);
}

void Phase11::takePiece() {
    workStep = Step::PieceHeld;
    // The flicker must end first, or its next frame would replace the picture set here.
    piece()->stopActions();
    piece()->setPicture(getFormatedString(kPasses[pass].piecePictures, 1));
    if (piece() != stick) TapButtonSound();
}

void Phase11::onTouchesMoved(const Touch& /*touch*/) {
    if (workStep != Step::PieceHeld) return;
    // Comes before setPiece, which may set the hand pointing at the cement tool again.
    putHintHandAway();
    piece()->setPosition(touchPoint + Vec2(0, 50));
    piece()->setZ(51);
    const bool dropped = kPasses[pass].dropArea.contains(touchPoint);
    settingsPanel->setVisible(dropped);
    if (dropped) setPiece();
}

void Phase11::setPiece() {
    const Pass& done = kPasses[pass];
    burstAt(done.burst);
    audio().playEffect("brick stack.mp3");
    if (done.praise) audio().playEffect(done.praise);
    for (int i = 0; i < std::ssize(kPatches); ++i) {
        if (kPatches[i].pass == pass) cementPatches[i]->setPosition(kParked);
    }
    if (isLastPass()) return finishWall();

    workStep = Step::WallChanging;
    // Parks the piece while pass still names it. Once Cement_Create has advanced, piece() is the
    // next one.
    piece()->setPosition(kParked);
    rightWall->run(sequence(animateFrames({done.wallAfter}, 0.2), call([this] { Cement_Create(); })));
    pointAtCementTool();
}

void Phase11::finishWall() {
    workStep = Step::Finished;
    stick->setPosition({711, 376});
    // Back from 51, where the drag put it, to the depth of the wall.
    stick->setZ(49);
    // Emptying the list and the two pointers leaves no member pointing to a removed sprite.
    for (Sprite* part : std::exchange(worker, {})) part->removeFromParent();
    bucket = workerHand = nullptr;
    // This repair has no close-up to shut, so the celebration is called directly.
    Level_Complete();
}

void Phase11::onTouchesEnded(const Touch& /*touch*/) {
    if (workStep != Step::PieceHeld) return;
    settingsPanel->setVisible(true);
    offerPiece();
}

void Phase11::celebrationHook() {
    dad->setScale(1.5);
    dad->setZ(500);
    dad->setPosition({649, 102});
    // At 499 he stands just behind dad at 500.
    addProudBoy({0, -30}, 0.8, 499);
}

} // namespace kelmorath::helper
