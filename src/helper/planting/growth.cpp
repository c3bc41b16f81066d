#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

/// In thirds of the basket's size.
constexpr Vec2 kBasketSpots[] = {{0.8, 1.9}, {1.3, 2.1}, {1.5, 1.5}, {1.8, 2.1}, {2.3, 2.1}, {2.1, 1.75}};
constexpr Vec2 kBasketOffstage{1320, 295};

/// Where the sunlight starts to fall, by `Plant`.
constexpr float kSunlightTops[] = {601, 551, 681};

/// The sap comes from either side, and turns up the stem.
struct SapPath {
    float start, halfway, stem;
    float turn;
};

constexpr SapPath kSapPaths[] = {{462, 547, 632, -90}, {857, 772, 662, 90}};

} // namespace

void Phase1_View1::startGrowth() {
    workStep = Stage::FirstTask;
    stopPourSound();
    waterParticles->stop();
    audio().playEffect("P1_Lplant grow.mp3");
    narrate(5, 0.5);
    seed->run(fadeOut(4));
    roots->run(plantType == Lily ? scaleTo(6, 1) : sequence(scaleTo(3, 0.3), delay(1), scaleTo(2, 1)));
}

// ---- The arrows that show how a plant feeds

void Phase1_View1::buildArrows() {
    for (Sprite*& arrow : arrows) arrow = createSprite(this, "Phase1_View1arrow.png", kParked, 17);
    for (Sprite*& arrow : pinkArrows) arrow = createScaled(this, "Phase1_View1arrow-pink.png", kParked, 0.5, 17);
}

void Phase1_View1::PinkFlower_ArrowMoving() {
    showSunlight();
    showSap();
    if (plantType != Lily) return;
    scheduleOnce(&Phase1_View1::Touch_Enable, 8);
    scheduleOnce(&Phase1_View1::Pink_plant_Growing_Vocal, 8);
}

/// Three waves of four arrows come down on the leaves.
void Phase1_View1::showSunlight() {
    constexpr Seconds kFalls[] = {1, 1, 0.5};

    for (int i = 0; Sprite * arrow : arrows) {
        const int wave = i / 4;
        const int column = i++ % 4;
        arrow->setPosition({524 + 64 * column, kSunlightTops[plantType] - (column % 2 == 1 ? 40.F : 0.F)});
        arrow->setVisible(wave == 0);
        arrow->run(sequence(delay(1.5 * wave), show(), moveBy(kFalls[wave], {0, -100}), fadeOut(0.5)));
    }
}

void Phase1_View1::showSap() {
    constexpr int kArrowsASide = 10;
    constexpr float kDepth = 163;

    for (int i = 0; Sprite * arrow : pinkArrows) {
        const SapPath& path = kSapPaths[i / kArrowsASide];
        arrow->setFlippedX(path.start > path.stem);
        arrow->run(sequence(delay(0.5 * (i++ % kArrowsASide)), place({path.start, kDepth}),
                            moveTo(0.5, {path.halfway, kDepth}), moveTo(0.5, {path.stem, kDepth}),
                            parallel(moveTo(0.5, {path.stem, 214}), rotateBy(0.5, path.turn)), fadeOut(0.5)));
    }
}

// ---- The basket

void Phase1_View1::buildBasket() {
    basket = createSprite(this, "Phase1_View1basket_down.png", kBasketOffstage);
    for (int k = 0; k < kLilies; ++k) {
        const Vec2 spot = basket->size() * kBasketSpots[k] / 3.F;
        basketLilies[k] = createHidden(basket, "Phase1_View1L_Flower_Lily.png", spot);
        basketSpots[k] = createTarget(basket, spot, 1, 0);
    }
    for (int k = 0; k < kOranges; ++k) {
        basketOranges[k] = createHidden(basket, "Phase1_View1O_orange.png", basketSpots[k]->position());
    }
    basketFront = createSprite(this, "Phase1_View1basket_up.png", kBasketOffstage);
}

void Phase1_View1::fetchBasket(Seconds wait) {
    boy->run(sequence(delay(wait), moveTo(0.5, {1200, boy->y()}), call([this] { GirlWithBasket(); })));
}

/// The child comes back with the basket in place of his spade.
void Phase1_View1::GirlWithBasket() {
    HideSlot(boy, "Tool");
    boy->setAnimation(kTrack, "Idle", Loop::Yes);
    boy->run(sequence(delay(1), moveTo(0.5, {824, 220})));
    for (Sprite* half : {basketFront, basket}) half->run(sequence(delay(1), moveTo(0.5, {824, 315})));
}

/// The marker, the burst and the drop square all take this for a point of the squeezed layer, and so lie a little to
/// the left of the spot.
Vec2 Phase1_View1::basketSpotOnScreen(int spot) const {
    return basket->toScreen(basketSpots[spot]->position());
}

bool Phase1_View1::isOverBasket(const Sprite* piece, int spot) const {
    return piece->boundingBox().intersects({basketSpotOnScreen(spot), {150, 150}});
}

void Phase1_View1::thankForGift() {
    letGo();
    playThenLoop(boy, "Happy", "Idle");
    audio().playEffect("P1_Lflower give.mp3");
}

} // namespace kelmorath::helper
