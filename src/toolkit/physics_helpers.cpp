/*
 * Builds Box2D bodies from sizes and positions in points, which are turned into metres here. Each
 * body comes from one helper that also stores the node it carries, and a fixture is then added
 * from a box or from the shape cache.
 */
#include "toolkit/physics_helpers.h"

#include "minigames/physics/shape_cache.h"
#include "toolkit/factories.h"

namespace kelmorath {
namespace {

b2Body* addBody(b2World* world, Node* node, Vec2 position, bool dynamic) {
    b2BodyDef definition;
    definition.type = dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(position);
    // This is a bare pointer that `nodeOf` casts back. It keeps no node alive, so the node must
    // last as long as anyone asks the body for it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    return world->CreateBody(&definition);
}

b2Fixture* addBoxFixture(b2Body* body, Vec2 halfSize, float density) {
    b2PolygonShape box;
    // Box2D takes half extents, so a sprite 80 points wide arrives here as 40.
    box.SetAsBox(toMetres(halfSize).x, toMetres(halfSize).y);
    return body->CreateFixture(&box, density);
}

} // namespace

void AddGB2ShapeFile(const std::string& plist) {
    gbox2d::GB2ShapeCache::getInstance().addShapesWithFile(plist);
}

b2Body* AddBodyUsingShapes(b2World* world, Node* node, const std::string& shape, Vec2 position, bool dynamic) {
    b2Body* body = addBody(world, node, position, dynamic);
    body->SetBullet(true);
    gbox2d::GB2ShapeCache::getInstance().addFixturesToBody(body, shape);
    return body;
}

b2Body* AddBox(b2World* world, Node* parent, const std::string& file, Vec2 position) {
    Sprite* sprite = createSprite(parent, file, position, 10);
    b2Body* body = addBody(world, sprite, position, true);
    body->SetBullet(true);
    addBoxFixture(body, sprite->size() / 2.F, 0)->SetFriction(0.2F);
    return body;
}

b2Body* AddWall(b2World* world, Vec2 halfSize, Vec2 position) {
    // A wall carries no node, so `nodeOf` gives null for it.
    b2Body* body = addBody(world, nullptr, position, false);
    b2Fixture* fixture = addBoxFixture(body, halfSize, 1);
    fixture->SetFriction(1);
    fixture->SetRestitution(0.1F);
    return body;
}

} // namespace kelmorath
