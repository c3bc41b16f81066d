/*
 * Draws a texture, or a part of it, in the node's box. part_ holds the shown part as fractions of
 * the texture, and the setters that choose a picture or a rectangle keep it in step with the
 * node's size. Flipping changes neither; it is worked out in drawPart().
 */
#include "engine/scene/sprite.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kelmorath {
namespace {

class FrameAnimation final : public TimedAction {
public:
    FrameAnimation(const std::vector<std::string>& files, Seconds perFrame)
        : TimedAction(perFrame * static_cast<double>(files.size())) {
        // The textures are fetched when the action is made and held by it, so changing frames
        // looks up no files.
        for (const std::string& file : files) frames_.push_back(textures().get(file));
    }

private:
    void startWithTarget(Node& target) override {
        // Forgetting the last frame makes a new start set its picture even if the index is the
        // same.
        shown_.reset();
        update(target, 0);
    }

    void update(Node& target, float progress) override {
        if (frames_.empty()) return;
        const auto count = static_cast<float>(frames_.size());
        // With 4 frames, progress 0.5 gives frame 2; the small addition keeps a product such as
        // 1.99999 from falling back to frame 1. Progress 1 would give 4 and is clamped to 3.
        const auto frame = static_cast<std::size_t>(std::clamp(progress * count + 1e-4F, 0.F, count - 1));
        if (std::exchange(shown_, frame) != frame) dynamic_cast<Sprite&>(target).setPicture(frames_[frame]);
    }

    std::vector<std::shared_ptr<Texture>> frames_;
    std::optional<std::size_t> shown_;
};

} // namespace

void Sprite::setPicture(const std::string& file) {
    setPicture(textures().get(file));
}

void Sprite::setPicture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    part_ = {{0, 0}, {1, 1}};
    setSize(texture_ ? texture_->size() : Vec2{});
}

std::string Sprite::picture() const {
    return texture_ ? texture_->name() : "";
}

void Sprite::setTextureRect(const Rect& pixels) {
    if (!texture_ || texture_->size().x == 0) return;
    const Vec2 whole = texture_->size();
    // The rectangle counts from the top, part_ from the bottom: in a picture 100 high, a rectangle
    // 20 high that starts 10 down gets origin 0.7 and height 0.2.
    part_ = {Vec2(pixels.left(), whole.y - pixels.top()) / whole, pixels.size / whole};
    setSize(pixels.size);
}

void Sprite::draw(Renderer& renderer, const Transform& transform, Tint tint) {
    drawPart(renderer, transform, tint, {{0, 0}, {1, 1}});
}

void Sprite::drawPart(Renderer& renderer, const Transform& transform, Tint tint, const Rect& shown) const {
    if (!texture_) return;
    const Vec2 flipped(flippedX_, flippedY_);
    // A flipped axis starts at the far edge and runs backwards. For a whole picture flipped in x,
    // showing the first quarter of the box reads the texture from 1 to 0.75.
    const Vec2 from = part_.origin + part_.size * flipped;
    const Vec2 span = part_.size * (1.F - 2.F * flipped);
    renderer.draw(texture_, transform,
                  {.box = {shown.origin * size(), shown.size * size()},
                   .part = {from + shown.origin * span, shown.size * span},
                   .tint = tint,
                   .blend = blend_});
}

Action animateFrames(const std::vector<std::string>& files, Seconds perFrame) {
    return Action::of<FrameAnimation>(files, perFrame);
}

} // namespace kelmorath
