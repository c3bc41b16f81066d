/*
 * Grows a sunflower and then lets the child turn it by dragging the sun. The nodes are built
 * folded, hidden or at scale 0, and the growth animation ends by switching touch on. From there
 * workStep leads: taps open the stem leaves in FirstTask, SecondTask is a timed pause, and in
 * ThirdTask a press on the sun starts a drag that turns the head and swaps the leaf picture. The
 * first release of the sun ends the task. Steps follow one another through callbacks and scheduled
 * calls, so their durations have to agree.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

#include <cmath>
#include <optional>

namespace kelmorath::helper {
namespace {

struct StemLeaf {
    const char* picture;
    Vec2 anchor;
    /// As a share of the stem's.
    float height;
};

// Indexed by the same k as stemLeaves, leafTargets and leafOpened, so it needs at least
// kStemLeaves rows.
constexpr StemLeaf kLeaves[] = {
    {"Phase1_View1S_tree_leaf1.png", {0, 0}, 1 / 3.5},
    {"Phase1_View1S_tree_leaf1.png", {0, 0}, 1 / 1.5},
    {"Phase1_View1S_tree_leaf2.png", {1, 0}, 1 / 2.0},
};
constexpr float kFoldedLeaf = 0.2;

/// The pictures of the grown plant, by the way in which its leaves reach.
constexpr const char* kLeafFrames = "Phase1_View1tree_leafAni%d.png";
// The values are put into the %d of kLeafFrames, so their order must follow the numbering of the
// pictures, from 1 to 5.
enum LeafFrame { Upright = 1, Left, FarLeft, Right, FarRight };

// An x of 300 gives Left and 900 gives FarRight. At 0 or less, or beyond 1024, there is no frame,
// and dragSun keeps the picture it has.
std::optional<LeafFrame> leafFrameFor(float sunX) {
    if (sunX > 0 && sunX <= 255) return FarLeft;
    if (sunX >= 256 && sunX < 512) return Left;
    if (sunX == 512) return Upright;
    if (sunX > 512 && sunX <= 768) return Right;
    if (sunX > 768 && sunX <= 1024) return FarRight;
    return std::nullopt;
}

// The base is the direction of the sun at which the head stands unturned: 135 degrees up to x 512,
// 50 beyond it. With sunX at 300 and the sun at 150 degrees, the result is 135 - 150 = -15.
float headRotation(Vec2 toSun, float sunX) {
    return (sunX > 512 ? 50.F : 135.F) - glm::degrees(std::atan2(toSun.y, toSun.x));
}

} // namespace

void Phase1_View1::buildSunflower() {
    sunflowerStem = createSprite(this, "Phase1_View1S_tree_line1.png", {659.997467, 141.678345}, 15);
    sunflowerStem->setAnchor({0.63, 0});
    sunflowerStem->setScale(0.3, 0);
    for (int k = 0; k < kStemLeaves; ++k) {
        const Vec2 joint = sunflowerStem->size() * Vec2(0.5, kLeaves[k].height);
        stemLeaves[k] = createScaled(sunflowerStem, kLeaves[k].picture, joint, kFoldedLeaf, 16);
        stemLeaves[k]->setAnchor(kLeaves[k].anchor);
        // Taps are tested against this separate target, because the folded leaf itself is drawn at
        // only a fifth of its size.
        leafTargets[k] = createTarget(sunflowerStem, joint, 2, 16);
        leafTargets[k]->setAnchor(kLeaves[k].anchor);
    }
    sunflowerBud = createScaled(this, "Phase1_View1S1.png", {658.112274, 462}, 0, 16);
    sunflowerBud->setAnchor({0.5, 0});
    sunflowerHead = createHidden(this, "Phase1_View1S_sun-flower.png", {654.112274, 488.782593}, 16);
    sunflowerHead->setAnchor({0.5, 0.3});
    sunflowerHead->setOpacity(0);
    leafFrame = createHidden(this, getFormatedString(kLeafFrames, Upright), {654.112274, 540.782593}, 15);
    leafFrame->setScale(0.85);
}

void Phase1_View1::Sunflower_Tree() {
    startGrowth();
    sunflowerStem->run(sequence(scaleTo(3, 0.7, 0.3), scaleTo(3, 0.8)));
    // The delay of 6 matches the stem's two scalings of 3 seconds each. Touch comes on after 6 +
    // 0.2 + 1 + 1.5 = 8.7 seconds.
    sunflowerBud->run(sequence(delay(6), scaleTo(0.2, 0.5), scaleTo(1, 1), delay(1.5), call([this] {
                                   SunFlowerLeaf_Effect();
                                   SunFlower_Vocal2();
                                   Touch_Enable();
                               })));
}

void Phase1_View1::tendSunflower() {
    if (workStep == Stage::FirstTask) {
        openStemLeaves();
    } else if (workStep == Stage::ThirdTask && isHit(sun)) {
        TapButtonSound();
        dragItem = Held::Sun;
    }
}

// ---- The leaves

/// One folded leaf after another wobbles, until the draw falls on one that has been opened.
void Phase1_View1::SunFlowerLeaf_Effect() {
    const int k = randomBelow(kStemLeaves);
    if (leafOpened[k]) return;
    stemLeaves[k]->run(sequence(pulse(0.2, 0.3, kFoldedLeaf), call([this] { SunFlowerLeaf_Effect(); })));
}

void Phase1_View1::openStemLeaves() {
    for (int k = 0; k < kStemLeaves; ++k) {
        if (leafOpened[k] || !isHit(leafTargets[k])) continue;
        leafOpened[k] = true;
        TapButtonSound();
        DisableTouch();
        // A wobble still running would work against the opening, as both set the leaf's scale.
        stemLeaves[k]->stopActions();
        stemLeaves[k]->run(sequence(scaleTo(0.2, 1), enablingTouch()));
        particleLayer->ResetParticle(false, touchPoint, 0);
    }
    // Reached with every leaf open just once, since leaving FirstTask keeps tendSunflower from
    // calling this again.
    if (!leafOpened.all()) return;
    workStep = Stage::SecondTask;
    resetReminder();
    narrate(7, 0.2);
    scheduleOnce(&Phase1_View1::PinkFlower_ArrowMoving, 1);
    scheduleOnce(&Phase1_View1::Sunflower_ImageChange, 5.5);
}

void Phase1_View1::Sunflower_ImageChange() {
    workStep = Stage::ThirdTask;
    sunflowerBud->run(fadeOut(1));
    sunflowerHead->run(sequence(delay(3.5), show(), fadeIn(1), call([this] { SunEffect(); })));
}

// ---- The sun

void Phase1_View1::SunEffect() {
    // A release does not cancel these two reminders, so each checks sunflowerDone before it
    // speaks.
    scheduleOnce(&Phase1_View1::inviteToMoveSun, 12);
    scheduleOnce(&Phase1_View1::SunFlower_Vocal1, 26);
    // One picture takes the place of the stem and its leaves.
    leafFrame->setPosition({649.997467, 333.678345});
    leafFrame->setVisible(true);
    sunflowerStem->setPosition(kParked);
    sunflowerBud->setPosition(kParked);
    sun->run(repeatForever(pulse(0.5, 1.1)));
    showLeafFrame(Left);
    sunflowerHead->run(sequence(delay(0.2), rotateTo(0.5, 15)));
}

void Phase1_View1::showLeafFrame(int frame) {
    leafFrame->run(sequence(delay(0.2), ImageChangeAction::create(getFormatedString(kLeafFrames, frame))));
}

/// The head lags a move behind the sun.
void Phase1_View1::dragSun() {
    sunflowerHead->setRotation(headRotation(sun->position() - sunflowerHead->position(), touchPoint.x));
    sun->setX(touchPoint.x);

    const auto frame = leafFrameFor(touchPoint.x);
    if (frame) showLeafFrame(*frame);
    // An empty frame never equals Left, so the line waits for the sun's first move into that band.
    if (frame == Left && !sunLineSaid) {
        sunLineSaid = true;
        narrateNow(10);
    }
}

void Phase1_View1::releaseSun() {
    // The sun can be picked up again after the end; this keeps a later release from celebrating
    // twice.
    if (sunflowerDone) return;
    sunflowerDone = true;
    settingsPanel->setVisible(false);
    celebrate(0.5);
    scheduleOnce(&Phase1_View1::SunFlower_Vocal3, 0.5);
}

// ---- Its lines

void Phase1_View1::SunFlower_Vocal2() {
    narrateNow(6);
}

void Phase1_View1::inviteToMoveSun() {
    if (!sunflowerDone) narrateNow(8);
}

void Phase1_View1::SunFlower_Vocal1() {
    if (!sunflowerDone) narrateNow(9);
}

void Phase1_View1::SunFlower_Vocal3() {
    narrateNow(11);
}

} // namespace kelmorath::helper
