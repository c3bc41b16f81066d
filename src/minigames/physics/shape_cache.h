#pragma once

#include "engine/geometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kelmorath {
struct Plist;
}

namespace kelmorath::gbox2d {

struct FixtureDef {
    b2FixtureDef fixture; ///< points at its shape, and at its "id" text as its user data
    std::unique_ptr<b2Shape> shape;
    int callbackNumber = 0;
};

struct BodyDef {
    std::vector<FixtureDef> fixtures;
    Vec2 anchorPoint{};
};

/// The bodies of every shape file loaded so far, by name (docs/asset-formats.md).
class GB2ShapeCache {
public:
    static GB2ShapeCache& getInstance();

    /// A body that is already known is replaced. A shape that Box2D would refuse is skipped with a log line.
    void addShapesWithFile(const std::string& plist);
    /// In the file's order. An unknown name adds nothing.
    void addFixturesToBody(b2Body* body, const std::string& name) const;

    const BodyDef* find(const std::string& name) const;
    /// The points in a metre of the file loaded last.
    float ratio() const { return ratio_; }

private:
    BodyDef bodyOf(const Plist& entry, float ratio, const std::string& file);

    std::map<std::string, BodyDef> shapes_;
    /// The fixtures' "id" texts. They outlive a reload of their file, as the bodies made before it still point at them.
    std::set<std::string> ids_;
    float ratio_ = 0;
};

} // namespace kelmorath::gbox2d
