/*
 * Draws the change from one scene to another as a function of the time elapsed. The plain kind
 * lays the old scene over the new one and lets it vanish, while the others close a black cover
 * over the old scene and open it over the new. The duration must be above zero, which `Director`
 * checks before it makes a `Fade`.
 */
#include "engine/scene/fade.h"

#include "engine/render/renderer.h"
#include "engine/scene/render_texture.h"

#include <array>
#include <cmath>

namespace kelmorath {
namespace {

void drawBlack(Renderer& renderer, float openness) {
    const Vec2 size = windowSize();
    const std::array<Vec2, 4> corners{{{0, 0}, {size.x, 0}, {0, size.y}, size}};
    renderer.draw(Renderer::Primitive::TriangleStrip, Transform(1), corners, {0, 0, 0, 1 - openness});
}

/// Black but for a hole that is round on the screen, however the design area is stretched over it.
void drawIris(Renderer& renderer, float openness) {
    constexpr int kSegments = 96;
    const Vec2 pixels = renderer.target().pixels;
    // Half the diagonal reaches the corners: for 800x600 pixels it is 500, so an openness of 0.5
    // leaves a hole of radius 250.
    const float toCorner = glm::length(pixels) / 2;
    std::vector<Vec2> ring;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = glm::radians(360.F * static_cast<float>(i) / kSegments);
        const Vec2 outward = Vec2(std::cos(angle), std::sin(angle)) * toCorner;
        ring.push_back(outward * openness);
        ring.push_back(outward * 1.01F);
    }
    renderer.draw(Renderer::Primitive::TriangleStrip, placement(windowCenter(), 0, windowSize() / pixels), ring,
                  toTint(kBlack));
}

} // namespace

void Fade::draw(Renderer& renderer, Scene& to) {
    const auto progress = static_cast<float>(elapsed_ / transition_.duration);
    if (transition_.kind == Transition::Kind::Plain) return drawBlend(renderer, to, progress);

    (progress < 0.5F ? *from_ : to).render(renderer);
    // Falls from 1 to 0 and rises again: 0.5 at a progress of 0.25, and 0 at 0.5, where the scenes
    // swap unseen.
    const float openness = std::abs(1 - 2 * progress);
    transition_.kind == Transition::Kind::Round ? drawIris(renderer, openness) : drawBlack(renderer, openness);
}

void Fade::drawBlend(Renderer& renderer, Scene& to, float progress) {
    if (!veil_) {
        veil_ = makeNode<RenderTexture>(windowSize());
        veil_->setPosition(windowCenter());
    }
    veil_->clear(kBlack);
    // Painted anew for each frame, since the old scene is still being stepped.
    veil_->paint(*from_);
    veil_->setOpacity(static_cast<int>(255 * (1 - progress)));
    to.render(renderer);
    veil_->render(renderer);
}

} // namespace kelmorath
