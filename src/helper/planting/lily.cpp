/*
 * Grows the lily after the watering and runs its three tasks. Pinkflower_Tree animates sprites
 * that buildLily made at scale 0; tendLily then sends a touch to the handler for the current
 * workStep, and growBuds, openBuds and finally dragLily move that stage on. A bud and a loose
 * flower with the same index share a place: pickLily swaps them, dragLily puts the flower in the
 * basket, and releaseLily swaps them back.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

#include <algorithm>

namespace kelmorath::helper {
namespace {

struct Leaf {
    Vec2 place;
    Seconds growsAfter;
    Seconds growsFor;
};

constexpr Leaf kLeaves[] = {{{622, 330}, 10, 1.5}, {{722, 416}, 16, 1}, {{619, 491}, 14, 1},
                            {{553, 401}, 16, 1},   {{678, 389}, 14, 1}, {{716, 319}, 12, 1.5}};
// The latest leaves start at 16 s and take 1 s, so 16 + 1 = 17. A change to kLeaves may need a new
// value here.
constexpr Seconds kAllLeavesGrown = 17;
constexpr Vec2 kBudPlaces[] = {{775, 537}, {619, 610}, {537, 506}, {582, 386}, {727, 398}, {654, 519}};

} // namespace

void Phase1_View1::buildLily() {
    lilyTree = createScaled(this, "Phase1_View1L_tree.png", {656, 169}, 0, 15);
    lilyTree->setAnchor({0.25, 0});
    for (int k = 0; k < kLilies; ++k) {
        lilyLeaves[k] = createScaled(this, "Phase1_View1L_tree_leaf.png", kLeaves[k].place, 0, 15);
        lilyLeaves[k]->setAnchor({0.5, 0});
        lilyBuds[k] = createScaled(this, "Phase1_View1L_Flower_Lily.png", kBudPlaces[k], 0, 16);
        lilyFlowers[k] = createScaled(this, "Phase1_View1L_Full_flower.png", kBudPlaces[k], 0, 16);
    }
}

void Phase1_View1::Pinkflower_Tree() {
    startGrowth();
    lilyTree->run(sequence(scaleTo(3, 0.6), scaleTo(3, 1)));
    for (int k = 0; k < kLilies; ++k) {
        lilyLeaves[k]->run(sequence(delay(kLeaves[k].growsAfter), scaleTo(kLeaves[k].growsFor, 1)));
    }
    fetchBasket(14);
    scheduleOnce(&Phase1_View1::PinkFlower_ArrowMoving, kAllLeavesGrown);
}

void Phase1_View1::Pink_plant_Growing_Vocal() {
    narrate(6, 0.2);
}

void Phase1_View1::tendLily() {
    switch (workStep) {
    case Stage::FirstTask: return growBuds();
    case Stage::SecondTask: return openBuds();
    case Stage::ThirdTask: return pickLily();
    default: return;
    }
}

// ---- The buds

void Phase1_View1::growBuds() {
    // Touching one leaf is enough to make all the buds grow.
    if (std::ranges::none_of(lilyLeaves, [this](const Sprite* leaf) { return isHit(leaf); })) return;
    workStep = Stage::SecondTask;
    resetReminder();
    DisableTouch();
    for (Sprite* bud : lilyBuds) {
        TapButtonSound();
        bud->run(scaleTo(0.5, randomBetween(0.3, 0.5)));
    }
    narrate(10, 0.5);
    // Flower_Efffect takes each bud's current scale as the base of its pulse, so it waits out the
    // 0.5 s that the random growth takes.
    scheduleOnce(&Phase1_View1::Flower_Efffect, 0.5);
    scheduleOnce(&Phase1_View1::Touch_Enable, 0.5);
}

void Phase1_View1::Flower_Efffect() {
    for (Sprite* bud : lilyBuds) bud->run(repeatForever(pulse(0.5, bud->scale().x + 0.1F, bud->scale().x)));
}

void Phase1_View1::openBuds() {
    for (int k = 0; k < kLilies; ++k) {
        if (budOpened[k] || !isHit(lilyBuds[k])) continue;
        budOpened[k] = true;
        audio().playEffect("P1_Lflower grow.mp3");
        // The endless pulse would otherwise go on changing the scale against scaleTo.
        lilyBuds[k]->stopActions();
        lilyBuds[k]->run(scaleTo(0.2, 1));
    }
    if (!budOpened.all()) return;
    workStep = Stage::ThirdTask;
    resetReminder();
    narrate(7, 0.1);
    scheduleOnce(&Phase1_View1::Pink_plant_Growing_Vocal1, 14.5);
}

void Phase1_View1::Pink_plant_Growing_Vocal1() {
    if (workStep != Stage::LastTask) narrateNow(8);
}

// ---- The basket. A picked bud shrinks to nothing, and a loose flower is dragged in its place.

void Phase1_View1::pickLily() {
    for (int k = 0; k < kLilies; ++k) {
        if (!isHit(lilyBuds[k])) continue;
        // One that is still opening would grow back.
        lilyBuds[k]->stopActions();
        lilyBuds[k]->setScale(0);
        lilyFlowers[k]->setScale(1);
        return pickUp(Held::LilyFlower, k, basketSpotOnScreen(k));
    }
}

void Phase1_View1::dragLily() {
    const int k = dragIndex;
    lilyFlowers[k]->setPosition(touchPoint + Vec2(10, 40));
    lilyFlowers[k]->setZ(20);
    if (!isOverBasket(lilyFlowers[k], k)) return;

    thankForGift();
    lilyInBasket[k] = true;
    lilyFlowers[k]->setVisible(false);
    basketLilies[k]->setVisible(true);
    particleLayer->ResetParticle(false, basketSpotOnScreen(k), 0.1);
    if (!lilyInBasket.all()) return;

    workStep = Stage::LastTask;
    resetReminder();
    DisableTouch();
    celebrate(0.2);
    narrate(9, 0.5);
}

void Phase1_View1::releaseLily() {
    // The flower flies home for 0.2 s and then vanishes at once, just as the bud, after the same
    // 0.2 s, jumps back to full size.
    lilyFlowers[dragIndex]->run(sequence(moveTo(0.2, kBudPlaces[dragIndex]), scaleTo(0, 0)));
    lilyBuds[dragIndex]->run(sequence(delay(0.2), scaleTo(0, 1)));
}

} // namespace kelmorath::helper
