/*
 * Runs the watering repair, in which each accepted tap is one pour and moves workStep on. pour
 * starts the boy's animation, a leaf movement in some steps, and a timed sequence on pourMarker
 * that turns the water on and later calls Stop_WaterCan_Action or Leaf_Change. Leaf_Change swaps
 * the leaf picture and schedules the stop itself. Stop_WaterCan_Action turns the water off and
 * clears the way for the next tap or, at Blooming, calls finishPlant.
 */
#include "helper/repairs/watering.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

// Shared by the first pot and the repaired one that takes its place in finishPlant.
constexpr Vec2 kPotPlace{311, 560};

} // namespace

Phase12::Phase12()
    : RepairScene({.toolIndex = 11,
                   .panel = &tool_panel12,
                   .kitPlace = {120, 265},
                   .firstLine = "oh my flower will perish.mp3",
                   .secondLineAfter = 2.5,
                   .secondLine = "it needs water.mp3"}) {}

void Phase12::buildScene() {
    createBackground(this, "Phase12_Normal_Bg_ipad.png");
    createSprite(this, "Phase12_Normal_Water.png", {314, 504});
    potShadow = createSprite(this, "Phase12_Flower-Port-SHadow.png", {332, 529});
    pot = createSprite(this, "Phase12_Flower-port.png", kPotPlace);
    buildCloseUp();
    addHintHand(0.7);
    addStandingFigure(Main_Character::Facing, {150, 0}, 1, 0);
}

void Phase12::buildCloseUp() {
    addCloseUp();
    workBackground = createBackground(workLayer, "Phase12_Zoom_Bg_ipad.png");
    createScaled(workLayer, "Phase12_Zoom_Water.png", {247.105103, 308.102142}, 0.4);
    closeUpPotShadow = createSprite(workLayer, "Phase12_Zoom_Port-Shadow.png", {337.013092, 439.938354});
    createSprite(workLayer, "Phase12_Zoom_Port.png", {245.159973, 541.733215});
    leaf = createScaled(workLayer, "Phase12_Zoom_Leaf_1.png", {288.177277, 734.516663}, 0.6);
    // Stays hidden: only its area counts, as the place where onWorkTouched accepts a tap.
    wateringTarget = createHidden(workLayer, "Phase12_Zoom_Tool.png", {367.07135, 661.774597}, 3);
    wateringTarget->setScaleY(0.9);
    water = AddParticle(workLayer, "Water_Can_Particle.plist", {307, 567}, true, false, 4);
    addToolCompleteParticle(workLayer);
}

void Phase12::openWorkHook() {
    // The close-up is drawn small, and its background large enough to fill the screen all the same.
    workLayer->setScale(0.6);
    // 0.6 times 1.7 is 1.02, so the background is drawn at slightly more than its own size.
    workBackground->setScale(1.7);
    hintHand->setPosition({444.893219, 513.945129});
    hintHand->run(repeatForever(pulse(0.2, 0.8)));
    Character_Create();
}

void Phase12::Character_Create() {
    createScaled(workLayer, "Shadow.png", {552.814697, 402.721802}, 0.55);
    boy = createSkeletonAnimation(workLayer, "Side_boy", 1, {555, 377}, 1);
    boy->setScale(-0.56, 0.56);
    boy->setAnimation(kTrack, "Water_Tank_Idle_Eb", Loop::Yes);
    // Unseen at opacity 0. It carries the timed sequence of a pour, so its isBusy tells that one
    // is running.
    pourMarker = createScaled(workLayer, "Shadow.png", {482.814697, 682.721802}, 0.5);
    pourMarker->setOpacity(0);
}

void Phase12::onWorkTouched() {
    // pouring lasts until the water stops, which Leaf_Change puts off past the end of the marker's
    // sequence. The leaf is asked as well, since it may move for up to 1.6 + 1.5 = 3.1 s.
    const bool busy = pouring || pourMarker->isBusy() || leaf->isBusy();
    if (isHit(wateringTarget) && workStep < Pour::Blooming && !busy) pour();
}

void Phase12::pour() {
    playThenLoop(boy, "Water_Tank", "Water_Tank_Idle_Eb");
    putHintHandAway();
    pouring = true;
    workStep = static_cast<Pour>(static_cast<int>(workStep) + 1);

    // The leaf either moves during a pour, or gets a new picture at its end.
    if (workStep == Pour::Swelling) {
        leaf->run(sequence(delay(1.6), parallel(scaleTo(1.4, 1), moveTo(1.5, {308.060791, 718.523438}))));
    } else if (workStep == Pour::Lifting) {
        leaf->run(sequence(delay(1.6), rotateTo(1.4, -45)));
    }
    // The leaf was at rest when the tap was accepted, so busy here means that this pour moves it
    // and has no new picture to show.
    const auto finish = leaf->isBusy() ? &Phase12::Stop_WaterCan_Action : &Phase12::Leaf_Change;
    // The water starts after 0.3 s, and finish is called half an animation later: if the animation
    // took 4 s, that would be at 2.3 s.
    pourMarker->run(sequence(delay(0.3), call([this] { Start_WaterCan_Action(); }),
                             delay(GetAnimationDuration(boy, "Water_Tank") / 2),
                             call([this, finish] { (this->*finish)(); })));
}

void Phase12::Start_WaterCan_Action() {
    audio().playEffect("plant watering.mp3", Loop::Yes);
    water->restart();
}

void Phase12::Leaf_Change() {
    if (workStep == Pour::Budding) {
        changeLeaf("Phase12_Zoom_Leaf_2.png", {0.2, 0.45}, {252.200928, 743.535645});
        scheduleOnce(&Phase12::Stop_WaterCan_Action, 0.1);
    } else if (workStep == Pour::Blooming) {
        changeLeaf("Phase12_Zoom_Leaf_3.png", {0.5, 0.5}, {267.213165, 752.455017});
        scheduleOnce(&Phase12::Stop_WaterCan_Action, 0.5);
        burstAt({267.238495, 750.601929});
        audio().playEffect("particle.mp3");
        closeUpPotShadow->setPicture("Phase12_Zoom_Port-Shadow_Full.png");
    }
}

void Phase12::changeLeaf(const char* picture, Vec2 anchor, Vec2 position) {
    leaf->setPicture(picture);
    leaf->setAnchor(anchor);
    leaf->setPosition(position);
}

void Phase12::Stop_WaterCan_Action() {
    // Ends the looping water sound. The voice line below has to start after it, or it would be cut
    // off too.
    audio().stopAllEffects();
    water->stop();
    if (workStep == Pour::Budding) audio().playEffect("its blooming now.mp3");
    if (workStep == Pour::Blooming) finishPlant();
    pouring = false;
}

void Phase12::finishPlant() {
    // Leaves Blooming at once. The scene's pot is then replaced while the close-up is still open,
    // so the repaired one is there when it shuts.
    workStep = Pour::Repaired;
    potShadow->setPicture("Phase12_Flower-Port-SHadow_REPAIRED.png");
    pot->removeFromParent();
    pot = createSprite(this, "Phase12_Flower-port_repaired.png", kPotPlace);
    pourMarker->setPosition(kParked);
    finishCloseUp(2.0);
}

void Phase12::celebrationHook() {
    addProudBoy({250, 0}, 0.8, 0);
}

} // namespace kelmorath::helper
