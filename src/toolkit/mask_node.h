#pragma once

#include "engine/scene/render_texture.h"

namespace kelmorath {

/// Shows a node with a sprite's shape cut out of it. Nothing is drawn until one of the `mask` calls.
class MaskNode final : public Node {
public:
    /// It shares the ownership of both. The mask's blend becomes an eraser's.
    static std::shared_ptr<MaskNode> createMaskForObject(Node* object, Sprite* mask);
    void initWithObject(Node* object, Sprite* mask);

    void mask() { maskWithClear(0, 0, 0, 0); }
    void maskWithClear(float r, float g, float b, float a);
    /// Draws and erases over the last result.
    void maskWithoutClear();
    /// Only erases further.
    void reDrawMask();

    void setObject(Node* object) { object_ = shared(object); }
    void setMask(Sprite* mask);
    Sprite* maskSprite() const { return mask_.get(); }
    RenderTexture* getMasked() const { return masked_.get(); }
    void setMasked(RenderTexture* masked) { masked_ = shared(masked); }

private:
    std::shared_ptr<Sprite> mask_;
    std::shared_ptr<Node> object_;
    std::shared_ptr<RenderTexture> masked_;
};

} // namespace kelmorath
