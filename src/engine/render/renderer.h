#pragma once

#include "engine/geometry.h"

#include <memory>
#include <span>
#include <vector>

namespace kelmorath {

class Texture;
struct Image;

/// How a drawing is mixed with what is already there: source x `source` + destination x `destination`.
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// Pictures are premultiplied, so this is plain painting over.
inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdd{Blend::Factor::One, Blend::Factor::One};
inline constexpr Blend kBlendReplace{Blend::Factor::One, Blend::Factor::Zero};
inline constexpr Blend kBlendErase{Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha};

/// The channels that drawing may change.
struct ColorMask {
    bool red = true, green = true, blue = true, alpha = true;

    bool operator==(const ColorMask&) const = default;
};

/// A rectangle of a texture, laid over a rectangle of a node's own space.
struct Quad {
    Rect box;
    Rect part{{0, 0}, {1, 1}}; ///< fractions of the texture, from its lower left corner; a negative side flips
    Tint tint{1};
    Blend blend;
};

/// Draws with OpenGL ES 2. Consecutive quads of one texture and blend go out in one call; those off the target are
/// dropped.
class Renderer {
public:
    enum class Primitive { Points, Lines, LineLoop, TriangleFan, TriangleStrip };

    /// A framebuffer, and the area in design points that is stretched over it.
    struct Target {
        unsigned framebuffer = 0; ///< 0 is the window
        glm::ivec2 pixels{};
        Vec2 area{};
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Drawing goes to the target begun last. Targets nest.
    void begin(const Target& target);
    void end();
    const Target& target() const { return targets_.back(); }

    void clear(Color color);
    void setColorMask(ColorMask mask);
    void draw(const std::shared_ptr<Texture>& texture, const Transform& transform, const Quad& quad);
    /// Plain geometry of one colour, in a draw call of its own.
    void draw(Primitive primitive, const Transform& transform, std::span<const Vec2> points, Tint tint);

    /// A block of the current target, upright. `corner` is its lower left pixel; what lies outside is transparent.
    Image read(glm::ivec2 corner, glm::ivec2 size);

    /// Since the start.
    std::uint64_t drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Color color;
    };

    void bindTarget();
    void flush();
    void submit();
    Vec2 toClipSpace(Vec2 point) const { return point * clipScale_ + clipOffset_; }

    unsigned plainProgram_;
    unsigned tintedProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::shared_ptr<Texture> white_;

    std::vector<Target> targets_;
    Vec2 clipScale_{};
    Vec2 clipOffset_{};

    std::vector<Vertex> vertices_;
    std::shared_ptr<Texture> texture_;
    Blend blend_;
    std::uint64_t drawCalls_ = 0;
};

Renderer& renderer();

} // namespace kelmorath
