/*
 * Adds a character to a parent node with its idle loop on kCustomerTrack and its "glass" slot
 * hidden.
 */
#include "movie/customers.h"

#include "toolkit/helpers.h"

namespace kelmorath::movie {

Skeleton* addCustomer(Node* parent, const Character& who, float scale, Vec2 position, int z) {
    Skeleton* customer = createSkeletonAnimation(parent, who.skeleton, scale, position, z);
    customer->setAnimation(kCustomerTrack, "Idle_EB", Loop::Yes);
    HideSlot(customer, "glass");
    return customer;
}

} // namespace kelmorath::movie
