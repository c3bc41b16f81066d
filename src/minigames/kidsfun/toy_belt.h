#pragma once

#include "engine/scene/sprite.h"

namespace kelmorath::kidsfun {

/// A conveyor belt that carries toys across the stage. Its pictures and toys are the stage's children, so that the ball
/// can pass between them.
class ToyBelt {
public:
    struct Layout {
        float trackY;
        float rollersY;
        float wheelsY;
        int wheels;
        Vec2 toyStart;
        float toyEndX;
        int toyZ;
        int firstTag;
        /// How long a toy that is hit takes to reach the gift box.
        Seconds jumpTime;
    };

    explicit ToyBelt(const Layout& layout) : layout(layout), nextTag_(layout.firstTag) {}

    void build(Node* stage) const;
    Sprite* addToy(Node* stage);
    /// The oldest toy in play that a ball in that place knocks off, or null.
    Sprite* toyHitBy(const Node& ball) const;

    const Layout layout;

private:
    std::vector<NodeRef<Sprite>> toys_;
    int nextTag_;
};

} // namespace kelmorath::kidsfun
