/*
 * Decides whether sprites touch by painting them into a window-sized off-screen texture and
 * looking at the pixels that come back. Each test clears the texture, paints through renderSprite,
 * restores the sprite's position and reads a block. The texture and the reader node are shared
 * between tests, so the image that read returns is overwritten by the next read.
 */
#include "minigames/physics/pixel_collision.h"

#include "engine/scene/director.h"

#include <algorithm>

namespace kelmorath {
namespace {

Vec2 onScreen(const Sprite& sprite, Vec2 pointOfParent) {
    return sprite.parent() ? sprite.parent()->toScreen(pointOfParent) : pointOfParent;
}

} // namespace

PixelCollision::PixelCollision() : renderTexture(windowSize()) {}

PixelCollision& PixelCollision::getInstance() {
    if (!s_instance) s_instance.reset(new PixelCollision);
    return *s_instance;
}

void PixelCollision::destroyInstance() {
    s_instance.reset();
}

void PixelCollision::PixelReaderNode::onDraw(Renderer& renderer) {
    // A block wholly outside the target is not read at all. The one-pixel image keeps at(0, 0)
    // valid for the caller.
    const bool onTarget = Rect{readPoint, readSize}.intersects({{0, 0}, renderer.target().area});
    buffer = onTarget ? renderer.read(readPoint, readSize) : Image(1, 1);
}

const Image& PixelCollision::read(const Rect& block) {
    pixelReader.readPoint = block.origin;
    pixelReader.readSize = block.size;
    renderTexture.paint(pixelReader);
    return pixelReader.buffer;
}

Vec2 PixelCollision::renderSprite(Sprite& sprite, ColorMask mask) {
    const Vec2 saved = sprite.position();
    // The sprite is painted without its parent, so its position must be turned into screen space
    // first. The caller has to put the returned position back.
    sprite.setPosition(onScreen(sprite, saved));
    renderTexture.paint(sprite, mask);
    return saved;
}

void PixelCollision::resetSprite(Sprite& sprite, Vec2 savedPosition) {
    sprite.setBlend(kBlendNormal);
    sprite.setPosition(savedPosition);
}

bool PixelCollision::collidesWithPoint(Sprite& sprite, Vec2 point, bool squash) {
    Scene& scene = *director().runningScene();
    const float sceneScaleY = scene.scale().y;
    // The sprite's place and the tested point both go through toScreen, so the scene's own scale
    // may return only after the read.
    scene.setScaleY(1);
    if (squash) sprite.setScaleY(0.8F);

    renderTexture.clear();
    sprite.setPosition(renderSprite(sprite, {.green = false, .blue = false}));
    const bool hit = read({onScreen(sprite, point), {10, 10}}).at(0, 0).a != 0;

    scene.setScaleY(sceneScaleY);
    return hit;
}

bool PixelCollision::collidesWithSprite(Sprite& a, Sprite& b, bool /*unused*/) {
    if (!a.boundingBox().intersects(b.boundingBox())) return false;
    const Rect overlap = getIntersection(a.boundingBox(), b.boundingBox());

    renderTexture.clear();
    for (Sprite* sprite : {&a, &b}) {
        // Additive blending keeps the colours of both sprites where they overlap, so the test
        // below can look for red and blue in one pixel. resetSprite then sets normal blending,
        // whatever the sprite used before.
        sprite->setBlend(kBlendAdd);
        resetSprite(*sprite, renderSprite(*sprite));
    }
    return std::ranges::any_of(read(overlap).pixels,
                               [](Color pixel) { return pixel.r != 0 && pixel.b != 0 && pixel.a >= 51; });
}

Rect PixelCollision::getIntersection(const Rect& r1, const Rect& r2) {
    // For r1 from 0 to 10 and r2 from 6 to 20 this gives 6 to 10. With the two swapped it gives 0
    // to 20, which still covers the overlap.
    const Vec2 across = r1.right() > r2.left() ? Vec2(r2.left(), r1.right()) : Vec2(r1.left(), r2.right());
    const Vec2 up = r1.top() > r2.top() ? Vec2(r1.bottom(), r2.top()) : Vec2(r2.bottom(), r1.top());
    return {{across[0], up[0]}, {across[1] - across[0], up[1] - up[0]}};
}

} // namespace kelmorath
