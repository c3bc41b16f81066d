#pragma once

#include "engine/scene/render_texture.h"

namespace kelmorath {

/// Tests for overlap pixel by pixel, by drawing sprites off screen and reading the result back. A sprite is drawn at
/// its place on the screen, but without its parents' scale.
class PixelCollision {
public:
    static PixelCollision& getInstance();
    static void destroyInstance();

    /// Whether the sprite shows a pixel at a point of its parent's space. `squash` first sets its y scale to 0.8, for
    /// good.
    bool collidesWithPoint(Sprite& sprite, Vec2 point, bool squash = false);
    /// Whether the two, added together, show red, blue and at least a fifth of alpha where their boxes meet.
    bool collidesWithSprite(Sprite& a, Sprite& b, bool unused = false);

    /// Covers the overlap of two boxes, and at times more.
    static Rect getIntersection(const Rect& r1, const Rect& r2);

private:
    /// Reads a block of whatever it is drawn into.
    class PixelReaderNode final : public Node {
    public:
        Vec2 readPoint{};
        Vec2 readSize{1, 1};
        Image buffer;

    private:
        void draw(Renderer& renderer, const Transform& /*transform*/, Tint /*tint*/) override { onDraw(renderer); }
        void onDraw(Renderer& renderer);
    };

    PixelCollision();

    /// Returns the position that the sprite had.
    Vec2 renderSprite(Sprite& sprite, ColorMask mask = {});
    static void resetSprite(Sprite& sprite, Vec2 savedPosition);
    const Image& read(const Rect& block);

    /// Never destroyed itself, and neither is what it holds at exit: the frame loop may still be using it then.
    static inline std::unique_ptr<PixelCollision>& s_instance = *new std::unique_ptr<PixelCollision>;

    RenderTexture renderTexture;
    PixelReaderNode pixelReader;
};

} // namespace kelmorath
