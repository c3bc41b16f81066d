/*
 * Plays the mending of a ladder in two halves: sawing a plank in the close-up, then dragging the
 * new piece into place in the whole scene. Five taps each run one stroke, with cutCount choosing
 * how the plank changes. The last stroke ends in Wood_Task_Finish, which shows the piece and its
 * flashing outline and shrinks the close-up away. From then on workStep decides what a touch does:
 * PieceReady lets the piece be taken, PieceHeld lets it be moved, and Fitted ignores further
 * moves.
 */
#include "helper/repairs/ladder.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

// changePlank has a case for each cut that alters the wood, so another number needs other cases
// there, and 2, 3 or 4 would repeat a label.
constexpr int kCuts = 5;
constexpr Rect kSawingArea{{399, 393}, {300, 300}};

} // namespace

Phase9::Phase9()
    : RepairScene({.toolIndex = 8,
                   .panel = &tool_panel9,
                   .kitPlace = {370, 204},
                   .firstLine = "oh no the ladder is broken.mp3",
                   .secondLineAfter = 2.0,
                   .secondLine = "oh need a new wood piece.mp3"}) {}

void Phase9::buildScene() {
    createBackground(this, "Phase9_Normal_Bg_ipad.png");
    ladderStep = createSprite(this, "Phase9_Damage-Step.png", {328, 403});
    woodPiece = createHidden(this, "Phase9_Step-Wood.png", {644.592651, 348.177277});
    AddParticle(this, "leaves_particle.plist", {276.315735, 966.294617}, false, false, 0);
    buildCloseUp();
    pointer = createScaled(this, "Common_Indication_Round.png", kParked, 0.7, 500);
    Character_Create();
}

void Phase9::buildCloseUp() {
    addCloseUp();
    const auto addWood = [this](const char* picture) { return createScaled(workLayer, picture, {503, 359}, 0.5); };
    createBackground(workLayer, "Phase9_Zoom_Bg_ipad.png");
    plankEndA = addWood("Phase9_Zoom_Wood_anim4_1.png");
    plank = addWood("Phase9_Zoom_Wood_anim1.png");
    sawDust = AddParticle(workLayer, "drill_machine_particle.plist", {520, 418}, true, false, 0);
    createScaled(workLayer, "Shadow.png", {389, 240}, 0.3);
    boy = createSkeletonAnimation(workLayer, "Side_boy", 0.36, {389, 230}, 0);
    boy->setAnimation(kTrack, "Tree_Cut_Idle_Eb", Loop::Yes);
    cutTimer = createScaled(workLayer, "Shadow.png", {354.129181, 649.921509}, 0.65);
    cutTimer->setOpacity(0);
    plankEndB = addWood("Phase9_Zoom_Wood_anim4_2.png");
    plankEndA->setVisible(false);
    plankEndB->setVisible(false);
}

void Phase9::Character_Create() {
    createSkeletonAnimation(this, "dad", 1, {148, 161}, 0);
    addStandingFigure(Main_Character::Facing, {332, -95}, 0.5, 100);
}

void Phase9::openWorkHook() {
    showCutHint();
    workLayer->setScale(1);
}

// A stroke keeps cutTimer busy, so taps made during it are dropped and not counted. Once the five
// cuts are used up, touches fall through to the piece, which stays out of reach until the step is
// PieceReady.
void Phase9::onWorkTouched() {
    if (cutCount < kCuts && !cutTimer->isBusy() && kSawingArea.contains(touchPoint)) {
        cut();
    } else if (workStep == Step::PieceReady && isHit(woodPiece)) {
        takePiece();
    }
}

// ---- Sawing

void Phase9::showCutHint() {
    hintLayer->ShowTapHintHand({436, 431}, 0, 0);
}

void Phase9::cut() {
    hintLayer->HideHint();
    // Counted before the stroke starts, so changePlank sees 1 for the first cut, which leaves the
    // plank as it is.
    ++cutCount;
    Hide_Intersect();
}

/// One stroke of the saw.
void Phase9::Hide_Intersect() {
    playThenLoop(boy, "Tree_Cut", "Tree_Cut_Idle_Eb");
    // The saw sounds from 0.2 to 0.68 seconds. As no new cut can begin before that, sawSound never
    // has to hold more than one loop.
    cutTimer->run(sequence(delay(0.2), call([this] { Start_Cutter_Sound(); }), delay(0.48), call([this] {
                               Stop_Cutter_Sound();
                               if (cutCount < kCuts) showCutHint();
                           })));
    changePlank();
}

void Phase9::changePlank() {
    switch (cutCount) {
    case 2: plank->run(animateFrames({"Phase9_Zoom_Wood_anim3.png"}, 0.6)); break;
    // The third cut goes through: the whole plank gives way to its two ends at the same moment,
    // and later cuts change only the ends.
    case 3:
        plank->run(sequence(delay(0.6), hide()));
        for (Sprite* end : {plankEndA, plankEndB}) end->run(sequence(delay(0.6), show()));
        break;
    case 4:
        plankEndA->run(animateFrames({"Phase9_Zoom_Wood_anim5_1.png"}, 0.5));
        plankEndB->run(animateFrames({"Phase9_Zoom_Wood_anim5_2.png"}, 0.5));
        break;
    case kCuts:
        // Only this end carries the closing call, so the task finishes once although both ends are
        // animated.
        plankEndA->run(sequence(delay(0.8), animateFrames({"Phase9_Zoom_Wood_anim6_1.png"}, 0.5),
                                call([this] { Wood_Task_Finish(); })));
        plankEndB->run(sequence(delay(0.8), animateFrames({"Phase9_Zoom_Wood_anim6_2.png"}, 0.5)));
        break;
    default: break;
    }
}

void Phase9::Start_Cutter_Sound() {
    sawDust->restart();
    sawSound = audio().playEffect("saw down.mp3", Loop::Yes);
}

void Phase9::Stop_Cutter_Sound() {
    audio().stopEffect(sawSound);
    sawDust->stop();
}

void Phase9::Wood_Task_Finish() {
    pointer->setPosition(kParked);
    // Timed to the same second as the shrinking of the close-up, so that the hand appears as the
    // scene behind comes into view.
    after(1.0, [this] { showWoodPieceHint(); });
    workLayer->run(sequence(delay(1.0), scaleTo(0, 0)));
    workStep = Step::PieceReady;
    woodPiece->setVisible(true);
    outline = createSprite(this, "Phase9_Step-Wood_HInt.png", {328, 397});
    outline->run(repeatForever(show(), delay(1.0), hide(), delay(1.0)));
}

// ---- The new step

void Phase9::showWoodPieceHint() {
    constexpr Vec2 kOnPiece{647, 318};

    // Stands before the check because the proud boy is wanted even when the piece has already been
    // taken.
    addProudBoy({332, -95}, 0.5, 0);
    // The piece can be taken while the close-up still covers it, and then nothing would stop the hand.
    if (workStep != Step::PieceReady) return;
    pointer->setPicture("IndicationHand.png");
    pointer->setPosition(kOnPiece);
    pointer->run(repeatForever(moveTo(0.8, {348, 380}), place(kOnPiece)));
}

void Phase9::takePiece() {
    hintLayer->ShowArrowHint({323, 420}, 90, 0, HintAnimation::Up);
    TapSound();
    workStep = Step::PieceHeld;
    park(pointer);
}

void Phase9::onTouchesMoved(const Touch& /*touch*/) {
    if (workStep != Step::PieceHeld) return;
    settingsPanel->setVisible(false);
    woodPiece->setPosition(touchPoint);
    // The piece snaps in as soon as its box covers the outline's position, without waiting for a
    // release. This works during the outline's hidden second too, as only its position is read.
    if (woodPiece->boundingBox().contains(outline->position())) fitPiece();
}

void Phase9::fitPiece() {
    // Set first, so that later moves of the same drag cannot fit the piece again.
    workStep = Step::Fitted;
    hintLayer->HideHint();
    sawDust->removeFromParent();
    addToolCompleteParticle(this);
    burstAt({325, 389});
    // Its endless show and hide would bring it back if it were merely hidden, so it is moved away.
    outline->setPosition(kParked);
    woodPiece->setPosition({455.915588, 441.111023});
    // From here ladderStep's new picture stands for the mended step.
    woodPiece->setVisible(false);
    ladderStep->setPicture("Phase9_Full-Step.png");
    audio().playEffect("wood piece fix.mp3");
    scheduleOnce(&Phase9::Startup_Vocal2, 0.1);
    scheduleOnce(&Phase9::Level_Complete, 1.0);
}

/// The piece stays held: the next drag moves it, wherever that starts.
void Phase9::onTouchesEnded(const Touch& /*touch*/) {
    if (workStep == Step::PieceHeld) hintLayer->HideHint();
    settingsPanel->setVisible(true);
}

void Phase9::Startup_Vocal2() {
    audio().playEffect("aha its perfect now.mp3");
}

void Phase9::minigame() {
    // Comes before the click, which it would otherwise cut off.
    audio().stopAllEffects();
    TapSound();
    stopActions();
}

} // namespace kelmorath::helper
