#include "beach/flag_photo.h"

#include "engine/files/assets.h"
#include "engine/scene/render_texture.h"
#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

/// From the picture itself, never its file, which holds what an earlier visit left if the write fails.
std::shared_ptr<Texture> shown(const SavedPicture& picture, const std::string& file) {
    return std::make_shared<Texture>(picture, writablePath(file));
}

void paintAt(RenderTexture& canvas, Sprite& sprite, Vec2 where) {
    const Vec2 home = sprite.position();
    sprite.setPosition(where);
    canvas.paint(sprite);
    sprite.setPosition(home);
}

} // namespace

std::shared_ptr<Texture> photographFlag(Node& view, Sprite& mask) {
    // So that whoever loads either file by name later finds it afresh, and no earlier one of the cache.
    textures().clear();
    const auto screenshot = makeNode<Sprite>(shown(saveScreenshotLater(view, kScreenshotFile, {}), kScreenshotFile));
    return shown(maskedSpriteWithSprite(*screenshot, mask, 0, 0).saved, kFlagFile);
}

FlagCut maskedSpriteWithSprite(Sprite& picture, Sprite& mask, float x, float y) {
    mask.setBlend(kBlendReplace);
    mask.texture()->setSmooth(false);
    picture.setBlend({Blend::Factor::DestinationAlpha, Blend::Factor::Zero});

    // The mask goes into the corner, and the picture slides along with it.
    const Vec2 corner = mask.size() / 2.F;
    const auto cutOut = makeNode<RenderTexture>(windowSize());
    paintAt(*cutOut, mask, corner);
    paintAt(*cutOut, picture, picture.size() / 2.F - mask.position() + corner + Vec2(-x, y));
    SavedPicture saved = cutOut->savePngLater(writablePath(kFlagFile), Image::Alpha::Keep);

    cutOut->setPosition(mask.position());
    cutOut->setZ(50);
    return {cutOut, std::move(saved)};
}

} // namespace kelmorath::beach
