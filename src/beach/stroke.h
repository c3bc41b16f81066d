#pragma once

#include "engine/geometry.h"

#include <vector>

namespace kelmorath::beach {

/// Where a finger's move leaves its stamps: one for each whole unit, from where it is back towards where it was.
inline std::vector<Vec2> stampsOfMove(Vec2 current, Vec2 previous) {
    const float length = glm::distance(current, previous);
    const int count = length > 1 ? static_cast<int>(length) : 0;
    std::vector<Vec2> stamps;
    stamps.reserve(count);
    for (int i = 0; i < count; ++i) stamps.push_back(current + static_cast<float>(i) / length * (previous - current));
    return stamps;
}

} // namespace kelmorath::beach
