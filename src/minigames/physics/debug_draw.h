#pragma once

#include "engine/render/renderer.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

namespace kelmorath {

/// Draws a physics world's shapes, joints and boxes. Have the world call it from a node's `draw`.
class GLESDebugDraw final : public b2Draw {
public:
    static constexpr uint32 kEverything = e_shapeBit | e_jointBit | e_aabbBit | e_pairBit | e_centerOfMassBit;

    /// `ratio` is the points in a metre.
    explicit GLESDebugDraw(float ratio = 1) : ratio_(ratio) {}

    /// Nothing to prepare: plain geometry needs no shader but the renderer's own.
    void initShader() {}
    /// From the space of the node that shows the world.
    void setTransform(const Transform& transform) { transform_ = transform; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& frame) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB* box, const b2Color& color);
    /// Text is not drawn.
    void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}

private:
    void draw(Renderer::Primitive primitive, std::span<const b2Vec2> vertices, Tint tint) const;

    float ratio_;
    Transform transform_{1};
};

} // namespace kelmorath
