/*
 * Runs the toy repair as a chain of steps held in workStep. A touch takes hold of the part whose
 * turn it is, moves carry it, and the first overlap with its target fits it and advances the step;
 * letting go early sends the wheel or the screw home. Once the screwdriver is in place, each
 * accepted tap makes one turn. The third starts finishToy, which mends the toy in the scene and
 * shuts the close-up.
 */
#include "helper/repairs/toy.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

// On the close-up's part layer.
constexpr Vec2 kAxle{143, 264};
constexpr Vec2 kWheelHome{268, 178};
constexpr Vec2 kScrewHome{143, 181};
constexpr Rect kAxleTarget{kAxle, {10, 10}};
constexpr Rect kScrewHeadTarget{{201, 237}, {50, 50}};
/// How far the screwdriver goes in for each turn.
constexpr Vec2 kThrusts[] = {{-23, 7}, {-42, 15}, {-63, 22}};

constexpr const char* kWheel = "phase6_zoom_use_toy_weel-2.png";
constexpr const char* kScrewdriver = "phase6_zoom_Scroow-Driver.png";

// Picture numbers run one ahead of the turns: 0 turns give picture 1, 3 turns give picture 4.
std::string screwPicture(int turns) {
    return getFormatedString("phase6_Zoom_Screw Animation%d.png", turns + 1);
}

} // namespace

Phase6_dad::Phase6_dad()
    : RepairScene({.toolIndex = 5,
                   .panel = &tool_panel6,
                   .hintZ = 10000,
                   .kitPlace = {102, 338},
                   .firstLine = "oh my toy is broken.mp3"}) {}

void Phase6_dad::buildScene() {
    createBackground(this, "Phase6_Normal_Bg_ipad.png");
    createScaled(this, "phase6_normal_Toy Shadow.png", {147, 184}, 0.5);
    toy = createSprite(this, "phase6_Normal_Toy_Damadge.png", {114, 232}, 2);
    looseWheel = createScaled(this, kWheel, {141, 165}, 0.5, 2);
    looseScrew = createScaled(this, "phase6_zoom_scroow.png", {96, 163}, 0.6, 2);
    looseScrew->setRotation(-110);
    buildCloseUp();
    addHintHand(0.7);
    Character_Create();
}

void Phase6_dad::buildCloseUp() {
    addCloseUp();
    createBackground(workLayer, "Phase6_Zoom_Bg_ipad.png");
    auto* parts = workLayer->add<Layer>(100);
    parts->setScaleY(0.9);
    createScaled(parts, "phase6_zoom_Toy SHadow.png", {227, 313}, 0.5);
    createSprite(parts, "phase6_zoom_use_toywithout-weel.png", {177, 334});
    fittedWheel = createHidden(parts, "phase6_zoom_use_toy_weel-1.png", kAxle);
    wheel = createSprite(parts, kWheel, kWheelHome);
    screw = createSprite(parts, screwPicture(0), kScrewHome);
    screwdriver = createSprite(parts, kScrewdriver, {432, 265});
    addToolCompleteParticle(parts);
}

void Phase6_dad::Character_Create() {
    // This boy is a skeleton without the standing figure's tag, so the frame does not remove him.
    // openWorkHook and celebrationHook hide and show him by scale.
    boy = createSkeletonAnimation(this, "Boy_Front", 1, {274, 103}, 100);
}

void Phase6_dad::openWorkHook() {
    boy->setScale(0);
    workLayer->setScale(1);
    showDrag(kWheelHome + Vec2(30, -10), kAxle);
    scheduleOnce(&Phase6_dad::Startup_Vocal2, 0.5);
}

// ---- Putting the parts together

void Phase6_dad::onWorkTouched() {
    // The screwdriver takes the scene's point for the part layer's, as every drag does. The two are close.
    const bool onScrewdriver = screwdriver->boundingBox().contains(touchPoint);
    if (workStep == Step::WheelLoose && isHit(wheel)) {
        takePart(Step::WheelHeld);
    } else if (workStep == Step::WheelFitted && isHit(screw)) {
        takePart(Step::ScrewHeld);
    } else if (workStep == Step::ScrewSet && onScrewdriver) {
        audio().playEffect("tap toy.mp3");
        workStep = Step::ScrewdriverHeld;
    } else if (workStep == Step::Turning && onScrewdriver && !screwdriver->isBusy() && turns < std::ssize(kThrusts)) {
        // isBusy drops taps made while the screwdriver is still thrusting or sliding back, and the
        // count rules out a fourth turn.
        turnScrew();
    }
}

void Phase6_dad::takePart(Step held) {
    hintLayer->ShowArrowHint({150, 323}, 90, 0, HintAnimation::Up);
    audio().playEffect("wheel tap.mp3");
    workStep = held;
}

void Phase6_dad::onTouchesMoved(const Touch& /*touch*/) {
    // Each drop changes workStep, so the rest of the same drag moves nothing.
    if (workStep == Step::WheelHeld && dragOnto(wheel, 50, kAxleTarget)) {
        fitWheel();
    } else if (workStep == Step::ScrewHeld && dragOnto(screw, 70, kAxleTarget)) {
        setScrew();
    } else if (workStep == Step::ScrewdriverHeld && dragOnto(screwdriver, 0, kScrewHeadTarget)) {
        setScrewdriver();
    }
}

/// Moves the part to above the finger, and tells whether it has reached its target.
bool Phase6_dad::dragOnto(Sprite* part, float lift, const Rect& target) {
    settingsPanel->setVisible(false);
    // Must come before the fitting methods, which start the next hint.
    putHintHandAway();
    part->setPosition(touchPoint + Vec2(0, lift));
    // An overlap of the boxes is enough, so a part can snap in before its centre arrives.
    return part->boundingBox().intersects(target);
}

void Phase6_dad::acknowledgeDrop(Step next, Vec2 burst) {
    workStep = next;
    hintLayer->HideHint();
    burstAt(burst);
    audio().playEffect("wheel.mp3");
}

void Phase6_dad::fitWheel() {
    acknowledgeDrop(Step::WheelFitted, kAxle);
    wheel->setVisible(false);
    fittedWheel->setVisible(true);
    showDrag(screw->position() + Vec2(50, -40), kAxle);
}

void Phase6_dad::setScrew() {
    // The burst goes where the screw was dropped, so this comes before the move. The hint below
    // ends at the new place, so it comes after.
    acknowledgeDrop(Step::ScrewSet, screw->position());
    screw->setPosition({163, 253});
    showDrag(screwdriver->position() + Vec2(20, -40), screw->position());
}

void Phase6_dad::setScrewdriver() {
    acknowledgeDrop(Step::Turning, {253, 244});
    screwdriver->setPosition({270, 223});
    hintHand->setPosition(screwdriver->position() + Vec2(0, -20));
    hintHand->run(repeatForever(moveBy(1.0, {-20, 0}), moveBy(1.0, {20, 0})));
}

/// The screwdriver stays held: the next drag moves it, wherever that starts.
void Phase6_dad::onTouchesEnded(const Touch& /*touch*/) {
    settingsPanel->setVisible(true);
    // Only a part still held goes back: a fitted one has already moved workStep on.
    if (workStep == Step::WheelHeld) putBack(wheel, kWheelHome, Step::WheelLoose);
    if (workStep == Step::ScrewHeld) putBack(screw, kScrewHome, Step::WheelFitted);
}

void Phase6_dad::putBack(Sprite* part, Vec2 home, Step loose) {
    part->setPosition(home);
    hintLayer->HideHint();
    workStep = loose;
}

// ---- Turning the screw

void Phase6_dad::turnScrew() {
    putHintHandAway();
    // The thrust uses the old count and screwPicture the new one: the first tap takes kThrusts[0]
    // and ends with picture 2.
    screwdriver->run(sequence(moveBy(0.2, kThrusts[turns++]), call([this] { Screw_Driver_Animation(); })));
}

void Phase6_dad::Screw_Driver_Animation() {
    audio().playEffect("scruwdriver.mp3");
    // The slide back goes to a fixed point, so the thrusts do not add up: the second runs from
    // {305, 209} to {263, 224}, the third from there to {242, 231}.
    screwdriver->run(
        sequence(animateFrames({"phase6_zoom_Scroow-Driver2.png", kScrewdriver}, 0.5), moveTo(0.2, {305, 209})));
    screw->run(sequence(delay(1.0), call([this] { Wheel_Image_Change(); }), animateFrames({screwPicture(turns)}, 0.2)));
    // The last turn's animations are still running here. The 2 s wait in finishToy covers the
    // screw's 1 s delay and its new picture.
    if (turns == std::ssize(kThrusts)) finishToy();
}

void Phase6_dad::Wheel_Image_Change() {
    burstAt(screw->position());
    audio().playEffect("PARTICLE 1.mp3");
}

void Phase6_dad::finishToy() {
    looseScrew->setPosition(kParked);
    looseWheel->setPosition(kParked);
    toy->setPicture("phase6_Normal_Toy_Repaired.png");
    scheduleOnce(&Phase6_dad::Startup_Vocal1, 1.0);
    finishCloseUp(2.0);
}

void Phase6_dad::celebrationHook() {
    boy->setScale(1);
}

// The job has no second line, so the frame does not schedule this. finishToy does, as the closing
// cheer.
void Phase6_dad::Startup_Vocal1() {
    audio().playEffect("hey yipeee its done.mp3");
}

void Phase6_dad::Startup_Vocal2() {
    audio().playEffect("fix the tire of the toy.mp3");
}

} // namespace kelmorath::helper
