/*
 * Paints the sand picture into a canvas for the stamps to work on, and keeps a list of hidden
 * checkpoints that shrinks as the stamp touches them.
 */
#include "beach/tier_sand.h"

#include "beach/castle_tiers.h"
#include "toolkit/helpers.h"

namespace kelmorath::beach {

void TierSand::init() {
    sand_ = add<RenderTexture>(0, windowSize());
    sand_->setPosition(windowCenter());
    // Painted once, but extent() goes on reading the picture, so it must outlive this node.
    sand_->paint(*picture_);
    setVisible(false);

    for (const Vec2 point : tierNumbered(tier_).castleCheckpoints) {
        untouched_.push_back(createSprite(this, "Pink_Point.png", raised(point)));
        untouched_.back()->setVisible(false);
    }
}

void TierSand::scrape(Sprite& stamp, const std::vector<Vec2>& places) {
    const RenderTexture::Painting painting(*sand_);
    for (const Vec2 where : places) {
        stamp.setPosition(where);
        sand_->paint(stamp);
    }
    // Only the pointers go; the sprites stay on as hidden children.
    std::erase_if(untouched_, [&stamp](Sprite* point) { return point->boundingBox().intersects(stamp.boundingBox()); });
}

} // namespace kelmorath::beach
