#pragma once

#include "minigames/physics/contact_listener.h"
#include "minigames/physics/debug_draw.h"
#include "toolkit/physics_helpers.h"

namespace kelmorath::balls {

struct BodyDestroyer {
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};
/// A body that comes and goes; it cannot be destroyed twice. Declare it after its world.
using OwnedBody = std::unique_ptr<b2Body, BodyDestroyer>;

struct Material {
    float density = 0;
    float friction = 0;
    float restitution = 0;
    int16 group = 0;
};

/// A Box2D world whose bodies carry nodes. Positions and sizes are in points.
class PhysicsWorld {
public:
    struct Settings {
        float gravity = 0; ///< downward, in m/s²
        int velocityIterations = 10;
        int positionIterations = 10;
        bool turnsNodes = true;
        bool hasDebugDraw = true;
    };

    explicit PhysicsWorld(const Settings& settings);

    b2World* get() { return &world_; }

    /// A static box.
    b2Body* addBox(Vec2 halfSize, Vec2 position, const Material& material);
    /// A dynamic circle where the node is, which carries that node.
    b2Body* addDisc(Node* node, float radius, const Material& material);

    /// Leaves the nodes where they are.
    void simulate(float dt);
    /// Simulates, and has the nodes follow their bodies.
    void step(float dt);

    /// The pairs that touch. Destroy no body while walking them.
    const std::vector<MyContact>& contacts() const { return contactListener_.contacts; }
    bool areTouching(const b2Body* one, const b2Body* other) const;

    /// Outlines everything, for a node's `draw`. Nothing without `hasDebugDraw`.
    void drawDebugData(const Transform& transform);

private:
    Settings settings_;
    MyContactListener contactListener_;
    GLESDebugDraw debugDraw_{kPointsPerMetre};
    b2World world_;
};

} // namespace kelmorath::balls
