#pragma once

#include "engine/scene/render_texture.h"

namespace kelmorath::beach {

/// The wet sand over one tier of the castle, for the spade to scrape away. It starts hidden.
class TierSand final : public Node {
public:
    TierSand(int tier, Sprite* picture) : tier_(tier), picture_(picture) {}

    /// The box of its picture.
    Rect extent() const { return picture_->boundingBox(); }
    /// Erases the sand under the stamp at each place. Only where the stamp comes to rest does it count as progress.
    void scrape(Sprite& stamp, const std::vector<Vec2>& places);
    bool isDone() const { return untouched_.empty(); }

private:
    void init() override;

    int tier_;
    Sprite* picture_;
    RenderTexture* sand_ = nullptr;
    /// The hidden checkpoints that are left.
    std::vector<Sprite*> untouched_;
};

} // namespace kelmorath::beach
