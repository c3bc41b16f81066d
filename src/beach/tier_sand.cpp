#include "beach/tier_sand.h"

#include "beach/castle_tiers.h"
#include "toolkit/helpers.h"

namespace kelmorath::beach {

void TierSand::init() {
    const auto picture = makeNode<Sprite>(getFormatedString("Send water%d.png", tier_));
    picture->setPosition(raised({538, 286}));
    picture->setScale(1.1, 1.2);
    extent_ = picture->boundingBox();

    sand_ = add<RenderTexture>(0, windowSize());
    sand_->setPosition(windowCenter());
    sand_->paint(*picture);
    setVisible(false);

    const Vec2 pointSize = textures().get("Pink_Point.png")->size();
    for (const Vec2 point : tierNumbered(tier_).castleCheckpoints) {
        untouched_.push_back(Rect::around(raised(point), pointSize));
    }
}

void TierSand::scrape(Sprite& stamp, const std::vector<Vec2>& places) {
    const RenderTexture::Painting painting(*sand_);
    for (const Vec2 where : places) {
        stamp.setPosition(where);
        sand_->paint(stamp);
    }
    std::erase_if(untouched_, [box = stamp.boundingBox()](const Rect& point) { return point.intersects(box); });
}

} // namespace kelmorath::beach
