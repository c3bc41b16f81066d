#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace kelmorath {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    /// Without a picture, and so without a size.
    Sprite() { setAnchor({0.5, 0.5}); }
    explicit Sprite(const std::string& file) : Sprite() { setPicture(file); }
    explicit Sprite(std::shared_ptr<Texture> texture) : Sprite() { setPicture(std::move(texture)); }

    /// Shows the whole of another picture, and takes its size.
    void setPicture(const std::string& file);
    void setPicture(std::shared_ptr<Texture> texture);
    /// The file on show; empty if there is none.
    std::string picture() const;

    /// Shows another texture in the rectangle that the sprite has.
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Shows only a rectangle of the picture, in pixels from its top left corner, and takes that size.
    void setTextureRect(const Rect& pixels);

    /// Mirrors the picture in its box, before any rotation. Children stay where they are.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;
    /// Draws the given fractions of the sprite's box.
    void drawPart(Renderer& renderer, const Transform& transform, Tint tint, const Rect& shown) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect part_{{0, 0}, {1, 1}};
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// An action for a sprite: shows each picture in turn, the first at once, and keeps the last.
Action animateFrames(const std::vector<std::string>& files, Seconds perFrame);

} // namespace kelmorath
