/*
 * Records a pair of fixtures when Box2D reports a touch and drops it when the touch ends.
 */
#include "minigames/physics/contact_listener.h"

#include <box2d/b2_contact.h>

#include <algorithm>

namespace kelmorath {

void MyContactListener::BeginContact(b2Contact* contact) {
    contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void MyContactListener::EndContact(b2Contact* contact) {
    const auto found = std::ranges::find(contacts, MyContact{contact->GetFixtureA(), contact->GetFixtureB()});
    // Removes the first match alone, and the rest keep their order.
    if (found != contacts.end()) contacts.erase(found);
}

} // namespace kelmorath
