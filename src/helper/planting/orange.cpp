/*
 * Grows the orange tree from sapling to ripe fruit and lets the child fill the basket. Orange_Tree
 * raises the sapling and enables touch, and tendOrange then passes touches on by stage: sapling,
 * crown, blossoms, fruit. The growing steps switch touch off and give it back later. Some lines
 * wait on long timers of their own, so a quick child can get ahead of them; growBlossoms and
 * dragOrange therefore cancel the line that would come too late.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

constexpr Vec2 kLeafPlaces[] = {
    {681.992401, 504.875488}, {730.944702, 559.77124},  {597.163361, 494.933716}, {630.122406, 555.664856},
    {684.045593, 599.754333}, {528.32756, 528.865356},  {761.850555, 630.660217}, {732.997894, 701.607422},
    {705.018158, 657.617554}, {639.158295, 632.605347}, {562.259186, 581.599854}, {684.045593, 729.429321},
    {474.404388, 579.654724}, {510.389191, 634.550415}, {547.238495, 671.507812}, {615.209808, 692.471924},
    {638.119049, 752.338562}, {571.228363, 737.425903}, {503.365128, 716.578308}, {451.495148, 638.656799},
};
constexpr Vec2 kFruitPlaces[] = {
    {518.32756, 658.598572},  {638.060791, 722.571533}, {713.920654, 640.660217},
    {657.079773, 542.755615}, {577.171814, 562.639099},
};
/// In thirds of the basket's size: oranges lie deeper than lilies.
constexpr Vec2 kBasketSpots[] = {{0.8, 1.7}, {1.3, 1.9}, {1.5, 1.5}, {1.8, 1.9}, {1.8, 1.7}};

Sprite* createTrunk(Node* garden, const char* picture, float width) {
    Sprite* trunk = createSprite(garden, picture, {661, 156}, 15);
    trunk->setAnchor({0.56, 0});
    // With no height at first, the trunk rises from its bottom edge, where the anchor lies.
    trunk->setScale(width, 0);
    return trunk;
}

} // namespace

void Phase1_View1::buildOrange() {
    orangeSapling = createTrunk(this, "Phase1_View1O_tree2.png", 0.3);
    orangeTree = createTrunk(this, "Phase1_View1O_tree4.png", 1);
    for (const Vec2 place : kLeafPlaces) {
        orangeLeaves.push_back(createScaled(this, "Phase1_View1O_tree_leaf.png", place, 0, 16));
    }
    for (int k = 0; k < kOranges; ++k) {
        orangeFlowers[k] = createScaled(this, "Phase1_View1O_flower.png", kFruitPlaces[k], 0, 16);
        oranges[k] = createScaled(this, "Phase1_View1O_orange.png", kFruitPlaces[k], 0, 16);
    }
    crownTarget = createTarget(this, {641, 646}, 10, 15);
}

void Phase1_View1::Orange_Tree() {
    startGrowth();
    orangeSapling->run(sequence(scaleTo(3, 0.7, 0.3), delay(1), scaleTo(2, 1), delay(6),
                                call([this] { Orange_plant_Growing_Vocal(); }), enablingTouch()));
    // Unseen, the tree grows to about the sapling's size.
    orangeTree->setVisible(false);
    orangeTree->run(scaleTo(3, 0.6));
}

void Phase1_View1::tendOrange() {
    if (workStep == Stage::FirstTask && isHit(orangeSapling)) {
        TapButtonSound();
        resetReminder();
        Orange_Tree1_Moving();
    } else if (workStep == Stage::SecondTask && isHit(crownTarget)) {
        growBlossoms();
    } else if (workStep == Stage::ThirdTask) {
        ripenBlossoms();
    } else if (workStep == Stage::LastTask) {
        pickOrange();
    }
}

// ---- From sapling to fruit

void Phase1_View1::Orange_Tree1_Moving() {
    workStep = Stage::SecondTask;
    DisableTouch();
    narrate(7, 0.5);
    orangeSapling->run(fadeOut(1));
    orangeTree->setVisible(true);
    orangeTree->setOpacity(0);
    orangeTree->run(fadeIn(1));
    orangeTree->run(
        sequence(scaleTo(4, 1), delay(2), call([this] { Orange_plant_Growing_Vocal1(); }), delay(2), enablingTouch()));
    // The leaves wait for the tree's full size and are done at 5 s, when PinkFlower_ArrowMoving is
    // due.
    for (Sprite* leaf : orangeLeaves) leaf->run(sequence(delay(4), scaleTo(1, 1)));
    scheduleOnce(&Phase1_View1::PinkFlower_ArrowMoving, 5);
    fetchBasket(6);
}

void Phase1_View1::growBlossoms() {
    workStep = Stage::ThirdTask;
    resetReminder();
    DisableTouch();
    audio().playEffect("P1_Lflower grow.mp3");
    for (Sprite* flower : orangeFlowers) flower->run(scaleTo(0.5, 1));
    unschedule(&Phase1_View1::Orange_plant_Growing_Vocal2);
    narrate(10, 0.5);
    scheduleOnce(&Phase1_View1::Touch_Enable, 5);
}

void Phase1_View1::ripenBlossoms() {
    for (int k = 0; k < kOranges; ++k) {
        if (!isHit(orangeFlowers[k])) continue;
        orangeFlowerPicked[k] = true;
        TapButtonSound();
        DisableTouch();
        orangeFlowers[k]->run(scaleTo(0.5, 0));
        oranges[k]->run(sequence(scaleTo(0.5, 1), enablingTouch()));
    }
    if (!orangeFlowerPicked.all()) return;
    workStep = Stage::LastTask;
    narrate(11, 0.5);
    scheduleOnce(&Phase1_View1::Orange_Effect, 0.5);
    scheduleOnce(&Phase1_View1::Orange_plant_Growing_Vocal3, 12);
}

// ---- The basket

void Phase1_View1::Orange_Effect() {
    for (int k = 0; k < kOranges; ++k) {
        // A spot of {1.5, 1.5} divided by 3 gives half the basket's width and half its height.
        basketSpots[k]->setPosition(basket->size() * kBasketSpots[k] / 3.F);
        basketOranges[k]->setPosition(basketSpots[k]->position());
        oranges[k]->run(repeatForever(pulse(0.2, 1.05)));
    }
}

void Phase1_View1::pickOrange() {
    for (int k = 0; k < kOranges; ++k) {
        if (orangeInBasket[k] || !isHit(oranges[k])) continue;
        // Ends the pulse, and also a flight home that releaseOrange may have started, which would
        // pull against the drag.
        oranges[k]->stopActions();
        return pickUp(Held::Orange, k, basketSpotOnScreen(k));
    }
}

void Phase1_View1::dragOrange() {
    const int k = dragIndex;
    oranges[k]->setZ(52);
    oranges[k]->setPosition(touchPoint + Vec2(0, 50));
    if (!isOverBasket(oranges[k], k)) return;

    thankForGift();
    orangeInBasket[k] = true;
    oranges[k]->run(sequence(moveTo(0.2, basketSpotOnScreen(k)), hide()));
    // The orange in the basket appears after 0.2 s, just as the loose one lands and hides.
    basketOranges[k]->run(sequence(delay(0.2), show()));
    if (!orangeInBasket.all()) return;

    resetReminder();
    DisableTouch();
    settingsPanel->setVisible(false);
    unschedule(&Phase1_View1::Orange_plant_Growing_Vocal3);
    celebrate(0.1);
    narrate(13, 0.5);
}

void Phase1_View1::releaseOrange() {
    oranges[dragIndex]->setZ(16);
    oranges[dragIndex]->run(moveTo(0.2, kFruitPlaces[dragIndex]));
}

// ---- Its lines

void Phase1_View1::Orange_plant_Growing_Vocal() {
    narrateNow(6);
}

void Phase1_View1::Orange_plant_Growing_Vocal1() {
    narrate(8, 0.2);
    scheduleOnce(&Phase1_View1::Orange_plant_Growing_Vocal2, 26);
}

void Phase1_View1::Orange_plant_Growing_Vocal2() {
    narrate(9, 0.5);
}

void Phase1_View1::Orange_plant_Growing_Vocal3() {
    narrate(12, 0.5);
}

} // namespace kelmorath::helper
