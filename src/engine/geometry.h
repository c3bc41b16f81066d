#pragma once

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace kelmorath {

/// A point, an offset or a size, in design points. Y points up.
using Vec2 = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

/// An axis-aligned box, from its lower left corner.
struct Rect {
    Vec2 origin{};
    Vec2 size{};

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.F, size}; }

    float left() const { return origin.x; }
    float bottom() const { return origin.y; }
    float right() const { return origin.x + size.x; }
    float top() const { return origin.y + size.y; }
    Vec2 center() const { return origin + size / 2.F; }
    bool empty() const { return !(size.x > 0 && size.y > 0); }

    /// Edges count, but an empty box contains nothing.
    bool contains(Vec2 point) const;
    /// Edges count, but an empty box meets nothing.
    bool intersects(const Rect& other) const;
    /// The smallest box that holds both.
    Rect united(const Rect& other) const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Red, green, blue and alpha in 0..1, for colours that are multiplied or interpolated.
using Tint = glm::vec4;

inline Tint toTint(Color color) {
    return Tint(color.r, color.g, color.b, color.a) / 255.F;
}

inline Vec2 transformed(const Transform& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

/// The axis-aligned hull of the transformed box.
Rect transformed(const Transform& transform, const Rect& box);

/// The point that `transform` takes to `point`. Through a zero scale that is a point far from everything.
Vec2 untransformed(const Transform& transform, Vec2 point);

/// Scales, then turns counter-clockwise, then moves.
Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

} // namespace kelmorath
