/*
 * Wraps a Box2D world so that callers can work in points while the simulation runs in metres.
 * Bodies made by addDisc() carry a pointer to their node, and step() uses it to move the pictures
 * after each simulation. Contacts are gathered by the listener, and areTouching() searches what it
 * holds.
 */
#include "minigames/balls/physics_world.h"

#include <algorithm>

namespace kelmorath::balls {
namespace {

b2Body* addBody(b2World& world, const b2BodyDef& definition, const b2Shape& shape, const Material& material) {
    b2FixtureDef fixture;
    // Box2D clones the shape and copies the definition, so both may be locals of the caller.
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    fixture.filter.groupIndex = material.group;

    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

} // namespace

PhysicsWorld::PhysicsWorld(const Settings& settings) : settings_(settings), world_({0, -settings.gravity}) {
    // The world keeps only the address of the listener, as it does for the debug drawing, so both
    // must live as long as the world.
    world_.SetContactListener(&contactListener_);
    debugDraw_.SetFlags(GLESDebugDraw::kEverything);
    if (settings.hasDebugDraw) world_.SetDebugDraw(&debugDraw_);
}

b2Body* PhysicsWorld::addBox(Vec2 halfSize, Vec2 position, const Material& material) {
    b2BodyDef definition;
    definition.position = toMetres(position);
    b2PolygonShape box;
    // SetAsBox() takes half sizes, so a halfSize of {50, 10} makes a box 100 points wide and 20
    // high.
    box.SetAsBox(toMetres(halfSize).x, toMetres(halfSize).y);
    return addBody(world_, definition, box, material);
}

b2Body* PhysicsWorld::addDisc(Node* node, float radius, const Material& material) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(node->position());
    // Only the address is kept. The node must stay alive as long as its body does, since step()
    // writes to it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    b2CircleShape circle;
    // A missing picture has no size, and Box2D cannot move a body that has no mass.
    circle.m_radius = std::max(radius, 1.F) / kPointsPerMetre;
    return addBody(world_, definition, circle, material);
}

void PhysicsWorld::simulate(float dt) {
    world_.Step(dt, settings_.velocityIterations, settings_.positionIterations);
}

void PhysicsWorld::step(float dt) {
    simulate(dt);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        Node* node = nodeOf(body);
        // Bodies without a node, such as those from addBox(), have nothing to move.
        if (!node) continue;
        node->setPosition(toPoints(body->GetPosition()));
        // Box2D turns anticlockwise in radians and the node clockwise in degrees, so a quarter
        // turn to the left becomes -90.
        if (settings_.turnsNodes) node->setRotation(-glm::degrees(body->GetAngle()));
    }
}

bool PhysicsWorld::areTouching(const b2Body* one, const b2Body* other) const {
    return std::ranges::any_of(contactListener_.contacts, [&](const MyContact& contact) {
        const b2Body* a = contact.fixtureA->GetBody();
        const b2Body* b = contact.fixtureB->GetBody();
        // Either body can come first in a contact, so both orders are tried.
        return (a == one && b == other) || (a == other && b == one);
    });
}

void PhysicsWorld::drawDebugData(const Transform& transform) {
    debugDraw_.setTransform(transform);
    world_.DebugDraw();
}

} // namespace kelmorath::balls
