/*
 * Plays the mending of a fence, in which taps on a hammer drive four screws into two swinging
 * boards. The whole scene and a close-up of it are built together, and opening the work adds the
 * boy and the area to tap. Each accepted tap takes the next row of kBlows, which sets the swing
 * and the moment of its sound, and half a second later the screw changes its picture. The last
 * blow's picture change also settles the boards in the whole scene and closes the close-up.
 * workStep, the number of blows begun, is what ties these delayed calls together.
 */
#include "helper/repairs/fence.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

struct Blow {
    const char* swing;
    Seconds soundAfter;
};

// Two rows in turn belong to each screw of kScrewPlaces, so the eight blows must stay twice the
// number of screws.
constexpr Blow kBlows[] = {{"Hammer_2", 0.5}, {"Hammer_2", 0.5}, {"Hammer_3", 0},   {"Hammer_3", 0.3},
                           {"Hammer_4", 0.3}, {"Hammer_4", 0.6}, {"Hammer_5", 0.6}, {"Hammer_5", 0.6}};
constexpr Vec2 kScrewPlaces[] = {{327, 358}, {371, 356}, {325, 242}, {372, 243}};
// These places are in the whole scene, unlike kScrewPlaces, which are in the close-up.
constexpr Vec2 kFlushScrewPlaces[] = {
    {346.124115, 443.056152}, {346.124115, 332.400177}, {393.995789, 443.056152}, {393.995789, 332.400177}};
constexpr const char* kIdleNames[] = {"Hammer_Idle_EB", "Hammer_Idle", "Hammer_Idle_EB"};

constexpr const char* kBackground = "Phase7_Normal_Bg_ipad.png";
constexpr const char* kRightBoard = "Phase7_Normal_Fence_2.png";
constexpr Vec2 kFencePlace{384, 308.1604};

void addGrass(Node* view) {
    createSprite(view, "Phase7_Normal_Fance Grass1.png", {578, 214});
    createSprite(view, "Phase7_Normal_Fance Grass2.png", {83, 204});
}

// Stopping all effects keeps spoken lines from overlapping, but it also ends any other sound, the
// looping squeak included.
void sayAlone(const char* clip) {
    audio().stopAllEffects();
    audio().playEffect(clip);
}

} // namespace

Phase7::Phase7()
    : RepairScene({.toolIndex = 6,
                   .panel = &tool_panel7,
                   .overlayZ = 107,
                   .hintZ = 1010,
                   .kitPlace = {689, 167},
                   .firstLine = "oh no the fence of the garden is broken.mp3"}) {}

void Phase7::buildScene() {
    background = createBackground(this, kBackground);
    createSkeletonAnimation(this, "dad", 1.6, {864, 75}, 106)->setAnimation(kTrack, "Idle_EB", Loop::Yes);
    createSprite(this, "Phase7_Normal_Damage Fence.png", kFencePlace);
    boards = {addLooseBoard("Phase7_Normal_Fence_1.png", "Phase7_Normal_DAMAGE SCROOW 01.png", {337, 438.916016}, 6),
              addLooseBoard(kRightBoard, "Phase7_Normal_DAMAGE SCROOW 02.png", {383, 441.941772}, -6)};
    addGrass(this);
    squeak = audio().playEffect("fence squeak.mp3", Loop::Yes);
    buildCloseUp();
    addStandingFigure(Main_Character::InProfile, {-250, -20}, 1, 100);
    createSprite(this, kRightBoard, {1125, 306}, 10);
}

// The board hangs from the middle of its top edge, so it swings from there, out to the given angle
// and back in 2 seconds. The screw is its child, so it swings along and goes when finishFence
// removes the children.
Sprite* Phase7::addLooseBoard(const char* picture, const char* screw, Vec2 top, float swing) {
    Sprite* board = createSprite(this, picture, top);
    board->setAnchor({0.5, 1});
    createSprite(board, screw, {23, 170});
    board->run(repeatForever(rotateTo(1.0, swing), rotateTo(1.0, 0)));
    return board;
}

void Phase7::buildCloseUp() {
    addCloseUp();
    createBackground(workLayer, kBackground);
    createSprite(workLayer, "Phase7_Zoom_Fance.png", kFencePlace);
    createSprite(workLayer, kRightBoard, {1121, 307});
    addGrass(workLayer);
    for (const Vec2 place : kScrewPlaces) screws.push_back(createSprite(workLayer, "Phase7_Zoom_Screw_1.png", place));
    addToolCompleteParticle(workLayer);
}

void Phase7::onPanelOpened() {
    scheduleOnce(&Phase7::Startup_Vocal3, 0.5);
}

void Phase7::openWorkHook() {
    audio().stopEffect(squeak);
    workLayer->setScale(1);
    Character_Create();
    scheduleOnce(&Phase7::Startup_Vocal1, 0.5);
    // Needs Character_Create first, as that is where hammerTarget is made.
    hintLayer->ShowTapHintHand(hammerTarget->position(), 0, 1.0);
}

void Phase7::Character_Create() {
    boyLayer = add<Layer>(101);
    boyLayer->setScale(0.8);
    boy = createSkeletonAnimation(boyLayer, "Side_boy", 0.6, {113, 47}, 1);
    boy->setAnimation(kTrack, "Hammer_Idle_EB", Loop::Yes);
    schedule(&Phase7::RandomAnimation);
    createScaled(boy, "Shadow.png", {boy->width() / 2, 20}, 0.6);

    hammerTarget = createHidden(this, "Phase7_Zoom_Hammar Use.png", {245, 355});
    hammerTarget->setScale(0.6);
    hammerTarget->setFlippedY(true);
}

/// Keeps idle animations queued behind whatever the boy is doing.
void Phase7::RandomAnimation() {
    static_assert(kTrack == 1, "the toolkit's idles play on track 1");
    shuffleIdle(boy, kIdleNames, {kIdleNames[0], kIdleNames[1], kIdleNames[0]});
}

// ---- Hammering

bool Phase7::onTouchesBegan(const Touch& touch) {
    textures().clear();
    return RepairScene::onTouchesBegan(touch);
}

void Phase7::onWorkTouched() {
    if (!isHit(hammerTarget) || background->isBusy() || workStep == std::ssize(kBlows)) return;
    const Blow& blow = kBlows[workStep++];
    // The action does nothing but keep the background busy, which makes onWorkTouched refuse taps
    // for 2 seconds. That must outlast the 0.5 seconds to Screw_Image_change, which reads workStep
    // late and would otherwise treat the wrong screw.
    background->run(delay(2.0));
    boy->setAnimation(kTrack, blow.swing);
    blow.soundAfter > 0 ? scheduleOnce(&Phase7::Hammer_Sound, blow.soundAfter) : Hammer_Sound();
    scheduleOnce(&Phase7::Screw_Image_change, 0.5);
}

// workStep has already been raised for this blow. Blow 5 gives (5 - 1) / 2 = 2, the third screw,
// and being odd shows the second picture; blow 6 gives index 2 again and shows the third.
void Phase7::Screw_Image_change() {
    Sprite* screw = screws[(workStep - 1) / 2];
    burstAt(screw->position());
    audio().playEffect("PARTICLE 1.mp3");
    screw->setPicture(workStep % 2 == 1 ? "Phase7_Zoom_Screw_2.png" : "Phase7_Zoom_Screw_3.png");
    if (workStep == std::ssize(kBlows)) finishFence();
}

void Phase7::finishFence() {
    hintLayer->HideHint();
    for (Sprite* board : boards) {
        // The endless swing has to stop first, or it would turn the board away from 0 again.
        board->stopActions();
        board->setRotation(0);
        board->removeAllChildren();
    }
    // The new screws are added to the scene and not to the boards, which now hang still.
    for (const Vec2 place : kFlushScrewPlaces) createSprite(this, "Phase7_Normal_Use Screw.png", place);
    scheduleOnce(&Phase7::Startup_Vocal2, 0.2);
    finishCloseUp(1.0);
}

void Phase7::celebrationHook() {
    boyLayer->setPosition(kParked);
    addProudBoy({0, -50}, 0.8, 0);
}

// ---- Sounds

void Phase7::Startup_Vocal1() {
    sayAlone(randomBelow(2) == 1 ? "let us fix it.mp3" : "oh be careful.mp3");
}

void Phase7::Startup_Vocal2() {
    sayAlone("aha its done now.mp3");
}

void Phase7::Startup_Vocal3() {
    sayAlone("oh need a hammer.mp3");
}

void Phase7::Hammer_Sound() {
    audio().playEffect("hammer.mp3");
}

} // namespace kelmorath::helper
