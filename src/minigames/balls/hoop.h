#pragma once

#include "engine/scene/sprite.h"
#include "minigames/balls/physics_world.h"

#include <array>

namespace kelmorath::balls {

/// The basket: its pictures and bodies, and three hidden checkpoints that a ball must pass from top to bottom.
class Hoop {
public:
    /// Builds it on the court.
    Hoop(Node* court, PhysicsWorld& world);

    /// Ticks off the checkpoints that the ball touches. Whether it has now passed all three.
    bool follow(const Rect& ballBox);
    void resetCheckpoints();
    void swish() const;
    Vec2 center() const { return HoopCheckpoints[1]->position(); }

private:
    Sprite* net = nullptr;
    std::array<Sprite*, 3> HoopCheckpoints{};
};

} // namespace kelmorath::balls
