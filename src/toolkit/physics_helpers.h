#pragma once

#include "engine/scene/node.h"
#include "minigames/physics/units.h"

#include <box2d/box2d.h>

/// Bodies for the ball games. Positions and sizes are in points; the world owns what is returned.
namespace kelmorath {

void AddGB2ShapeFile(const std::string& plist);

/// A bullet body that carries the node and has the fixtures of a shape in the cache.
b2Body* AddBodyUsingShapes(b2World* world, Node* node, const std::string& shape, Vec2 position, bool dynamic);
/// A new sprite on a dynamic box of its size.
b2Body* AddBox(b2World* world, Node* parent, const std::string& file, Vec2 position);
b2Body* AddWall(b2World* world, Vec2 halfSize, Vec2 position);

/// The node that a body carries, or null.
inline Node* nodeOf(b2Body* body) {
    return reinterpret_cast<Node*>(body->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace kelmorath
