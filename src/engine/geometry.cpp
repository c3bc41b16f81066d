/*
 * Box tests and affine maps in the plane: placement builds a map, and the other functions carry
 * boxes forward through one or points back.
 */
#include "engine/geometry.h"

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>

#include <cmath>

namespace kelmorath {

bool Rect::contains(Vec2 point) const {
    return !empty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
           bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::united(const Rect& other) const {
    // An empty box is left out, or its origin would still stretch the result; if both are empty,
    // the other comes back.
    if (empty() || other.empty()) return empty() ? other : *this;
    const Vec2 low = glm::min(origin, other.origin);
    return {low, glm::max(origin + size, other.origin + other.size) - low};
}

Rect transformed(const Transform& transform, const Rect& box) {
    const Vec2 across = Vec2(transform[0]) * box.size.x;
    const Vec2 up = Vec2(transform[1]) * box.size.y;
    // Only the negative parts of the two edge vectors move the low corner. A 2 by 1 box at the
    // origin, turned 90 degrees, has edges (0, 2) and (-1, 0), so its hull starts at (-1, 0) and
    // measures 1 by 2.
    const Vec2 low = transformed(transform, box.origin) + glm::min(across, 0.F) + glm::min(up, 0.F);
    return {low, glm::abs(across) + glm::abs(up)};
}

Vec2 untransformed(const Transform& transform, Vec2 point) {
    constexpr Vec2 kNowhere{-1e9, -1e9};
    const glm::mat2 linear(transform);
    if (std::abs(glm::determinant(linear)) < 1e-12F) return kNowhere;
    return glm::inverse(linear) * (point - Vec2(transform[2]));
}

Transform placement(Vec2 position, float degrees, Vec2 scale) {
    const float cos = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const float sin = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    // GLM takes these column by column: the turned x axis, the turned y axis, then the offset.
    return {cos * scale.x, sin * scale.x, 0, -sin * scale.y, cos * scale.y, 0, position.x, position.y, 1};
}

} // namespace kelmorath
