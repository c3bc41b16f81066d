#include "beach/flag_photo.h"

#include "engine/files/assets.h"
#include "engine/scene/render_texture.h"
#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

/// Past the cache, which may hold an earlier file of that name.
std::shared_ptr<Texture> loadSaved(const std::string& file) {
    textures().clear();
    return textures().get(writablePath(file));
}

void paintAt(RenderTexture& canvas, Sprite& sprite, Vec2 where) {
    const Vec2 home = sprite.position();
    sprite.setPosition(where);
    canvas.paint(sprite);
    sprite.setPosition(home);
}

} // namespace

std::shared_ptr<Texture> photographFlag(Node& view, Sprite& mask) {
    saveScreenshotLater(view, kScreenshotFile, {});
    const auto screenshot = makeNode<Sprite>(loadSaved(kScreenshotFile));
    maskedSpriteWithSprite(*screenshot, mask, 0, 0);
    return loadSaved(kFlagFile);
}

std::shared_ptr<Sprite> maskedSpriteWithSprite(Sprite& picture, Sprite& mask, float x, float y) {
    mask.setBlend(kBlendReplace);
    mask.texture()->setSmooth(false);
    picture.setBlend({Blend::Factor::DestinationAlpha, Blend::Factor::Zero});

    // The mask goes into the corner, and the picture slides along with it.
    const Vec2 corner = mask.size() / 2.F;
    const auto cutOut = makeNode<RenderTexture>(windowSize());
    paintAt(*cutOut, mask, corner);
    paintAt(*cutOut, picture, picture.size() / 2.F - mask.position() + corner + Vec2(-x, y));
    cutOut->image().savePngLater(writablePath(kFlagFile), Image::Alpha::Keep);

    cutOut->setPosition(mask.position());
    cutOut->setZ(50);
    return cutOut;
}

} // namespace kelmorath::beach
