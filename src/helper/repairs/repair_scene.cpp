/*
 * Takes a repair from the glowing tool kit to the celebration. init resets the two flags shared
 * with the picker and builds the scene, and from then on touches go to the kit. A kit tap opens a
 * picker, and Open_Zoom_Layer polls Main_Tool_Done until the right tool is chosen. After that
 * touches go to onWorkTouched, and the derived scene ends the job through finishCloseUp or by
 * calling Level_Complete itself.
 */
#include "helper/repairs/repair_scene.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

constexpr const char* kKitPicture = "Tool Kit.png";
constexpr int kStandingFigureTag = 1000;

Action glowing(Seconds rest) {
    return repeatForever(animateFrames({kKitPicture, "Tool Kit with Glow.png", kKitPicture}, 0.5), delay(rest));
}

std::shared_ptr<Main_Character> proudBoy() {
    auto figure = std::make_shared<Main_Character>();
    figure->Character_Boy(1);
    return figure;
}

} // namespace

void RepairScene::init() {
    Main_Tool_Done = false;
    // The last repair may have been left with its picker open.
    isOpenMore = 0;

    // The overlay also empties the texture cache.
    settingsPanel = add<SettingPanelDLH>(job_.overlayZ);
    hintLayer = add<HintAnimation>(job_.hintZ);
    buildScene();
    proudBoy_ = proudBoy();
    addToolKit();
    scheduleOnce(&RepairScene::Startup_Vocal, 0.5);
    squeezeWidth();
    input().setEnabled(true);
}

void RepairScene::Startup_Vocal() {
    audio().playEffect(job_.firstLine);
    if (job_.secondLine) scheduleOnce(&RepairScene::Startup_Vocal1, job_.secondLineAfter);
}

void RepairScene::Startup_Vocal1() {
    audio().playEffect(job_.secondLine);
}

// ---- Finding the tool

void RepairScene::addToolKit() {
    toolKit = createSprite(this, kKitPicture, job_.kitPlace, job_.kitZ);
    toolKit->run(repeatForever(delay(1.0), pulse(0.5, 1.05)));
    toolKit->run(glowing(1.0));
    hintLayer->BlinkHint(job_.kitPlace, kEndlessly);
    scheduleOnce(&RepairScene::Main_Tool_Animation, 7.0);
}

/// The kit grows impatient.
void RepairScene::Main_Tool_Animation() {
    // Both loops from addToolKit must stop first, or the old pulse and glow would run along with
    // the new ones.
    toolKit->stopActions();
    toolKit->run(repeatForever(pulse(0.2, 1.05)));
    toolKit->run(glowing(0.5));
}

bool RepairScene::onTouchesBegan(const Touch& /*touch*/) {
    if (workOpen_) {
        onWorkTouched();
    } else if (!Main_Tool_Done && isHit(toolKit)) {
        hintLayer->HideHint();
        onKitTapped();
        Main_Tool_Open();
    }
    return true;
}

void RepairScene::Main_Tool_Open() {
    // A picker that is still open blocks a second one. After a close without a choice the flag is
    // 0 again, and the next tap adds a fresh picker.
    if (isOpenMore != 0) return;
    onPanelOpened();
    schedule(&RepairScene::Open_Zoom_Layer);
    auto* panel = add<Tool_Panel>(1000);
    panel->Random_Position(job_.toolIndex);
    *job_.panel = panel;
}

/// Looks every step for the right tool to have been picked.
void RepairScene::Open_Zoom_Layer() {
    if (!Main_Tool_Done) return;
    unschedule(&RepairScene::Open_Zoom_Layer);
    removeChildByTag(kStandingFigureTag);
    toolKit->stopActions();
    // The glow may have been stopped on its lit frame, so the plain picture is put back.
    toolKit->setPicture(kKitPicture);
    toolKit->setPosition(kParked);
    workOpen_ = true;
    openWorkHook();
}

// ---- The end

void RepairScene::finishCloseUp(Seconds wait) {
    workLayer->run(sequence(delay(wait), scaleTo(0, 0), call([this] { Level_Complete(); })));
}

void RepairScene::Level_Complete() {
    celebrationHook();
    audio().playEffect("appreciation.mp3");
    AddParticle(this, "PhaseCompleteParticle.plist", {windowCenter().x, 100}, false, false, 500);
    AddParticle(this, "level_complete3.plist", {windowCenter().x, windowSize().y + 3 * I5_Height}, false, false, -500)
        ->setScale(0);
    if (job_.homePulsesAtOnce) {
        ScaleInOutEffect(settingsPanel->homeButton);
    } else {
        scheduleOnce(&RepairScene::Level_Complete_Redirect, 3.0);
    }
}

void RepairScene::Level_Complete_Redirect() {
    audio().stopAllEffects();
    ScaleInOutEffect(settingsPanel->homeButton);
}

// ---- Props

void RepairScene::addStandingFigure(Main_Character::Stance stance, Vec2 position, float scale, int z) {
    auto* figure = add<Main_Character>(z);
    figure->Character_Create(stance);
    figure->setTag(kStandingFigureTag);
    figure->setPosition(position);
    figure->setScale(scale);
}

void RepairScene::addProudBoy(Vec2 position, float scale, int z) {
    // The first call uses up the boy built in init. A later call finds null and builds another.
    const auto figure = proudBoy_ ? std::exchange(proudBoy_, nullptr) : proudBoy();
    addChild(figure, z);
    figure->setPosition(position);
    figure->setScale(scale);
}

void RepairScene::addCloseUp() {
    workLayer = add<Layer>(100);
    workLayer->setScale(0);
}

void RepairScene::addToolCompleteParticle(Node* parent) {
    toolCompleteParticle = AddParticle(parent, "ToolCompleteParticle.plist", {0, 0}, true, false, 500);
}

// One particle system serves the bursts: it is moved and started anew. The position is in the
// coordinates of the node given to addToolCompleteParticle, which must have been called before.
void RepairScene::burstAt(Vec2 position) {
    toolCompleteParticle->setPosition(position);
    toolCompleteParticle->restart();
}

// ---- The pointing hand

void RepairScene::addHintHand(float scale) {
    hintHand = createScaled(this, "IndicationHand.png", kParked, scale, 500);
}

void RepairScene::putHintHandAway() {
    park(hintHand);
    // showDrag hides the hand on its way back. Stopped there it would stay unseen, and hints that
    // only move it, such as the toy's last one, would not show.
    hintHand->setVisible(true);
}

// One cycle is a visible second towards the goal and a hidden second back. Earlier actions are not
// stopped here, so a running hint must be put away first.
void RepairScene::showDrag(Vec2 from, Vec2 to) {
    hintHand->setPosition(from);
    hintHand->run(repeatForever(show(), moveTo(1.0, to), hide(), moveTo(1.0, from)));
}

} // namespace kelmorath::helper
