/*
 * Places the backdrop and keeps it drifting. Clouds cross on endless actions of their own, the
 * river strips move on a timer, and the banks shift 10 units with each jump. Banks and strips
 * share scroll(), which reuses their sprites as an endless row.
 */
#include "minigames/office/frog_fun.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {
namespace {

constexpr float kStripWidth = 2048;
constexpr Seconds kRiverBeat = 0.5;

/// Moves a row of tiles to the left. One that has come to `goneX` joins the row again at its other end.
void scroll(std::span<Sprite* const> tiles, float tileWidth, float goneX, Seconds duration, float distance) {
    // The row is a ring: the tile before the first is the last. With strips at -2048, 0 and 2048,
    // the first moves to 2048 + 2048 = 4096.
    const Sprite* before = tiles.back();
    for (Sprite* tile : tiles) {
        if (tile->x() <= goneX) tile->setX(before->x() + tileWidth);
        tile->run(moveBy(duration, {-distance, 0}));
        before = tile;
    }
}

} // namespace

void FrogFun::addScenery() {
    createSprite(this, "Lv2_sKY.jpg", windowCenter(), 4)->setScaleY(1.5);
    createSprite(this, "Lv2_Sun.png", {702.6876, 709.4649}, 60);

    Vec2 left{-1.08 * I5_Width, windowCenter().y};
    bool mirrored = false;
    for (Sprite*& bank : backgrounds) {
        bank = createSprite(this, "LV2_Bg.png", left, 6);
        bank->setAnchor({0, 0.5});
        // Every other bank is mirrored so that matching edges meet. The even number of banks keeps
        // this true when the first is put behind the last.
        bank->setFlippedX(mirrored);
        left.x += bank->width();
        mirrored = !mirrored;
    }

    fun_setCloud();
    createSprite(this, "Lv2_wATER.png", {384, 425}, 4);
    fun_SetRiverAnimation();
    // The period equals the duration of each move, so one step follows another without a pause.
    schedule(&FrogFun::fun_RiverMove, kRiverBeat);
}

void FrogFun::fun_setCloud() {
    for (Sprite*& cloud : clouds) {
        const Vec2 start{-500, randomBetween(819, 932)};
        const Seconds crossing = randomBetween(30, 60);
        const Vec2 end{2000, randomBetween(819, 932)};
        cloud = createSprite(this, "Lv2_cLLOD.png", start, 5);
        cloud->run(repeatForever(place(start), moveTo(crossing, end)));
    }
}

void FrogFun::fun_SetRiverAnimation() {
    Vec2 left{-I5_Width, 217};
    for (Sprite*& strip : riverStrips) {
        strip = createSprite(this, "Frog_river_animtion.png", left, 5);
        strip->setAnchor({0, 0.5});
        left.x += kStripWidth;
    }
}

void FrogFun::fun_backGround_Move() {
    scroll(backgrounds, backgrounds[0]->width(), static_cast<float>(-(1024 + I5_Width + 88)), 0.2, 10);
}

void FrogFun::fun_RiverMove() {
    scroll(riverStrips, kStripWidth, -kStripWidth, kRiverBeat, 50);
}

} // namespace kelmorath::office
