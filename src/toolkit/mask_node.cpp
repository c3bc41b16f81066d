/*
 * Paints an object into a window-sized render texture and then rubs a sprite's shape out of the
 * result.
 */
#include "toolkit/mask_node.h"

#include "engine/scene/scene.h"

namespace kelmorath {

std::shared_ptr<MaskNode> MaskNode::createMaskForObject(Node* object, Sprite* mask) {
    auto node = makeNode<MaskNode>();
    node->initWithObject(object, mask);
    return node;
}

void MaskNode::initWithObject(Node* object, Sprite* mask) {
    setObject(object);
    setMask(mask);
    setMasked(add<RenderTexture>(0, windowSize()));
    // Erasing takes only the alpha away, so the colour that is left must be weighed by it.
    masked_->setBlend({Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha});
    masked_->setPosition(windowCenter());
}

void MaskNode::setMask(Sprite* mask) {
    mask_ = shared(mask);
    mask_->setBlend(kBlendErase);
}

void MaskNode::maskWithClear(float r, float g, float b, float a) {
    // Channels run from 0 to 1 and lose their fraction: 0.5 becomes 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    masked_->clear({byte(r), byte(g), byte(b), byte(a)});
    maskWithoutClear();
}

void MaskNode::maskWithoutClear() {
    masked_->paint(*object_);
    reDrawMask();
}

void MaskNode::reDrawMask() {
    // With red, green and blue shut off, the pass lowers alpha alone, and it must follow the
    // object's paint, which would otherwise cover the hole.
    masked_->paint(*mask_, {.red = false, .green = false, .blue = false});
}

} // namespace kelmorath
