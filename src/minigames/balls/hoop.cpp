/*
 * Builds the basket on the court and tells whether a ball has gone through it from the top.
 * Progress is kept between calls of follow(), so resetCheckpoints() must run before another throw
 * is judged.
 */
#include "minigames/balls/hoop.h"

#include "toolkit/helpers.h"

namespace kelmorath::balls {
namespace {

// A checkpoint keeps its state in its opacity.
constexpr int kNotPassed = 255;
constexpr int kPassed = 254;

constexpr Vec2 kCheckpoints[] = {{147, 713}, {147, 651}, {147, 601}};

// The name serves twice, for the picture's file and for the shape in the loaded shape file.
void addSolid(Node* court, PhysicsWorld& world, const std::string& name, Vec2 position, int z) {
    AddBodyUsingShapes(world.get(), createSprite(court, name + ".png", position, z), name, position, false);
}

} // namespace

Hoop::Hoop(Node* court, PhysicsWorld& world) {
    // Loaded first, because addSolid() looks its shapes up by name.
    AddGB2ShapeFile("basketx.plist");
    addSolid(court, world, "basket_netBoard", {49, 712}, 1);
    createSprite(court, "basket_net_back.png", {71, 651}, 15);
    addSolid(court, world, "basket_net_front", {166, 641}, 11);
    net = createSprite(court, "basket_net_front2.png", {166, 618}, 11);
    for (std::size_t i = 0; i < HoopCheckpoints.size(); ++i) {
        HoopCheckpoints[i] = createSprite(court, "basket_BALL.png", kCheckpoints[i]);
        HoopCheckpoints[i]->setScale(0.3);
        // Never drawn, so the opacity is free to hold the state.
        HoopCheckpoints[i]->setVisible(false);
    }
    createSprite(court, "Basket_attechment.png", {26, 397});
}

bool Hoop::follow(const Rect& ballBox) {
    for (Sprite* checkpoint : HoopCheckpoints) {
        if (checkpoint->boundingBox().intersects(ballBox)) checkpoint->setOpacity(kPassed);
        // Stops at the first checkpoint still open, so a ball that touches only the lowest gets no
        // credit for it. One call can pass several if the box covers them.
        if (checkpoint->opacity() == kNotPassed) return false;
    }
    return true;
}

void Hoop::resetCheckpoints() {
    for (Sprite* checkpoint : HoopCheckpoints) checkpoint->setOpacity(kNotPassed);
}

void Hoop::swish() const {
    net->run(sequence(scaleTo(0.1, 1.05, 1), scaleTo(0.1, 1, 1)));
    audio().playEffect("basket ball in hoop.mp3");
}

} // namespace kelmorath::balls
