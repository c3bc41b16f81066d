/*
 * Turns Box2D's debug callbacks into points, lines and fills for the renderer. Every shape arrives
 * in metres and ends up in the private draw, which scales it by ratio_ and passes it on with
 * transform_. Circles become polygons, and the solid variants add a fill below the outline. Set
 * the transform before the world draws, as draw uses whichever was stored last.
 */
#include "minigames/physics/debug_draw.h"

#include <array>

namespace kelmorath {
namespace {

using Primitive = Renderer::Primitive;
constexpr int kCirclePoints = 16;

Tint solid(const b2Color& color) {
    return {color.r, color.g, color.b, 1};
}

std::array<b2Vec2, kCirclePoints> circle(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCirclePoints> points;
    for (int i = 0; i < kCirclePoints; ++i) {
        // Steps round the circle counterclockwise in equal angles. With 16 points, i = 4 is a
        // quarter turn and gives the point straight above the centre.
        points[i] = center + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / kCirclePoints).GetXAxis();
    }
    return points;
}

} // namespace

void GLESDebugDraw::draw(Primitive primitive, std::span<const b2Vec2> vertices, Tint tint) const {
    std::vector<Vec2> points;
    // With a ratio of 32 the vertex (2, 1) becomes the point (64, 32).
    for (const b2Vec2 vertex : vertices) points.push_back(Vec2(vertex.x, vertex.y) * ratio_);
    renderer().draw(primitive, transform_, points, tint);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    draw(Primitive::LineLoop, {vertices, vertices + count}, solid(color));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The fill has half the tint and goes first, so that the full outline lies on top of it.
    draw(Primitive::TriangleFan, {vertices, vertices + count}, solid(color) / 2.F);
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The temporary array lives until the whole call is over, so the pointer stays valid while the
    // polygon is drawn.
    DrawPolygon(circle(center, radius).data(), kCirclePoints, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(circle(center, radius).data(), kCirclePoints, color);
    // The radius along the body's axis makes its rotation visible, which a bare circle would not
    // show.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    draw(Primitive::Lines, std::array{from, to}, solid(color));
}

void GLESDebugDraw::DrawTransform(const b2Transform& frame) {
    constexpr float kAxisLength = 0.4F;
    DrawSegment(frame.p, frame.p + kAxisLength * frame.q.GetXAxis(), {1, 0, 0});
    DrawSegment(frame.p, frame.p + kAxisLength * frame.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
    draw(Primitive::Points, {&point, 1}, solid(color));
}

void GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color) {
    const b2Vec2 low = box->lowerBound;
    const b2Vec2 high = box->upperBound;
    // The corners go round the box in turn, so the closed loop has no diagonal.
    draw(Primitive::LineLoop, std::array{low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)}, solid(color));
}

} // namespace kelmorath
