#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace kelmorath {

/// Two fixtures that touch, in Box2D's order.
struct MyContact {
    b2Fixture* fixtureA;
    b2Fixture* fixtureB;

    bool operator==(const MyContact&) const = default;
};

/// Keeps the pairs that touch at the moment, in order of arrival. Destroying a body ends its contacts at once, so never
/// destroy one while walking the list.
class MyContactListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::vector<MyContact> contacts;
};

using ContactData = MyContact;
using CContactListener = MyContactListener;

} // namespace kelmorath
