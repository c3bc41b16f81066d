/*
 * Makes the pictures of cups, tubs and glasses that the snack scenes share, and takes a cup off
 * its tray and back.
 */
#include "movie/snacks.h"

#include "toolkit/helpers.h"

namespace kelmorath::movie {

std::function<void()> Cup::lift() const {
    TapButtonSound();
    body->setZ(50);
    shadow->setVisible(false);
    label->setVisible(false);
    // The closure holds its own copy of the Cup, so it doesn't depend on where that is stored, but
    // the sprites must still exist. The z drops back only on arrival, which keeps the cup in front
    // while it slides home.
    return [*this, home = body->position()] {
        body->run(sequence(moveTo(kSettleTime, home), LocalZOrderAction::create(kOnTrayZ)));
        showOnceSettled(shadow);
        showOnceSettled(label);
    };
}

std::string popcornPicture(int flavour) {
    return getFormatedString("PCF_MachineParts_%d.png", flavour);
}

std::string juicePicture(int juice) {
    return getFormatedString("PCJ_JUceInGlass_%d.png", juice);
}

Sprite* addCentered(Sprite* parent, const std::string& picture, int z) {
    return createSprite(parent, picture, parent->size() / 2.F, z);
}

Sprite* addPopcorn(Sprite* tub, const std::string& picture, Vec2 position, float scale) {
    Sprite* popcorn = createSprite(tub, picture, position, 2);
    popcorn->setScale(scale);
    return popcorn;
}

Sprite* addTubTop(Sprite* tub) {
    return addCentered(tub, "PCV_PlateUperPart_3.png", 2);
}

Sprite* addJuice(Sprite* glass, int juice, Vec2 position, Vec2 scale) {
    Sprite* filling = createSprite(glass, juicePicture(juice), position, 60);
    filling->setScale(scale.x, scale.y);
    return filling;
}

Sprite* addShadow(Sprite* owner, Vec2 offset, float scale) {
    // For an owner 200 wide, an offset of {15, 25} puts the shadow at {115, 25}.
    Sprite* shadow = createSprite(owner, kShadowPicture, Vec2(owner->width() / 2, 0) + offset, -1);
    shadow->setScale(scale);
    return shadow;
}

void showOnceSettled(Node* node) {
    node->run(sequence(delay(kSettleTime), show()));
}

} // namespace kelmorath::movie
