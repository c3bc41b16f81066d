/*
 * Reads physics bodies from property lists and keeps them as fixture definitions that can be
 * applied to Box2D bodies at any later time. Loading goes from addShapesWithFile through bodyOf to
 * the shape builders, which divide by the file's ratio to get metres. Shapes are checked before
 * Box2D sees them, because it asserts on bad geometry instead of reporting it. An impossible shape
 * is skipped, while a broken limit or a body without enough inertia rejects the whole file.
 * Results collect in local variables and replace the shared state at the end, so a rejected file
 * leaves the known bodies and the ratio as they were.
 */
#include "minigames/physics/shape_cache.h"

#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/files/ranges.h"
#include "engine/log.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace kelmorath::gbox2d {
namespace {

constexpr Range kRatio{0.01, 1e5, "points in a metre"};
constexpr Range kDensity{0, 1e4, "a density"};
constexpr Range kFriction{0, 1e3, "a friction or restitution"};
/// Of a body's inertia about its origin, the least share that may lie about its centre of mass. Box2D takes the one
/// from the other in floats and asserts that something is left, so a small shape far from the origin stops the game.
constexpr double kLeastInertiaShare = 1e-5;

b2Vec2 metres(const Plist& point, float ratio) {
    const Vec2 points = point.point(kLength);
    return {points.x / ratio, points.y / ratio};
}

/// Whether Box2D keeps some inertia about the centre of mass as it adds each fixture in turn to a moving body.
bool keepsItsInertia(const std::vector<FixtureDef>& fixtures) {
    double mass = 0;
    double inertia = 0;
    glm::dvec2 moment{};
    for (const FixtureDef& record : fixtures) {
        b2MassData data{};
        record.shape->ComputeMass(&data, record.fixture.density);
        mass += data.mass;
        moment += static_cast<double>(data.mass) * glm::dvec2(data.center.x, data.center.y);
        inertia += data.I;
        // data.I is taken about the body's origin, so subtracting the squared moment over the mass
        // leaves the inertia about the centre of mass. For mass 2 centred at (10, 0) the moment is
        // (20, 0) and 400 / 2 = 200 is subtracted. An inertia of 200.001 would leave 0.001, less
        // than the required 0.002, and the body fails. Shapes of zero density add nothing, and the
        // mass check avoids dividing by zero.
        if (mass > 0 && inertia > 0 && inertia - glm::dot(moment, moment) / mass < kLeastInertiaShare * inertia) {
            return false;
        }
    }
    return true;
}

/// Box2D asserts unless three of the vertices stand apart and enclose some area.
bool enclosesArea(const std::vector<b2Vec2>& vertices) {
    const auto isTriangle = [](b2Vec2 a, b2Vec2 b, b2Vec2 c) {
        const float longestSide = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
        // The cross product is twice the area, so this asks for a height of more than two slops
        // over the longest side. With sides 3, 4 and 5 it is 12, a height of 2.4. It is negative
        // for clockwise corners, and zero when two corners coincide.
        return b2Cross(b - a, c - a) > longestSide * 2 * b2_linearSlop;
    };
    // Trying every order of three vertices means that the winding in the file does not matter.
    // Fewer than three distinct vertices find no triangle.
    for (const b2Vec2 a : vertices) {
        for (const b2Vec2 b : vertices) {
            if (std::ranges::any_of(vertices, [&](b2Vec2 c) { return isTriangle(a, b, c); })) return true;
        }
    }
    return false;
}

std::unique_ptr<b2Shape> polygonOf(const Plist& points, float ratio) {
    std::vector<b2Vec2> vertices;
    for (const Plist& point : points.items) vertices.push_back(metres(point, ratio));
    // The count is checked first, which also keeps the triple loop in enclosesArea short.
    if (vertices.size() > b2_maxPolygonVertices || !enclosesArea(vertices)) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
    return polygon;
}

std::unique_ptr<b2Shape> circleOf(const Plist& values, float ratio) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = values["radius"].number(kLength, 0) / ratio;
    circle->m_p = metres(values["position"], ratio);
    // A radius of zero or less gives null, which bodyOf logs and skips.
    return circle->m_radius > 0 ? std::move(circle) : nullptr;
}

FixtureDef fixtureOf(const Plist& values, std::unique_ptr<b2Shape> shape, const std::string* id) {
    FixtureDef record{.shape = std::move(shape), .callbackNumber = values["id"].integer()};

    b2FixtureDef& fixture = record.fixture;
    // This points at the shape on the heap, not at the unique_ptr, so it stays right when the
    // record is moved into a vector.
    fixture.shape = record.shape.get();
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(id);
    fixture.friction = values["friction"].number(kFriction, 0);
    fixture.density = values["density"].number(kDensity, 0);
    fixture.restitution = values["restitution"].number(kFriction, 0);
    fixture.isSensor = values["isSensor"].integer() != 0;
    // Box2D's filter fields have 16 bits, so higher bits are cut off: 65537 becomes 1. In the
    // signed group index 65535 becomes -1.
    fixture.filter.categoryBits = static_cast<uint16>(values["filter_categoryBits"].integer());
    fixture.filter.maskBits = static_cast<uint16>(values["filter_maskBits"].integer());
    fixture.filter.groupIndex = static_cast<int16>(values["filter_groupIndex"].integer());
    return record;
}

} // namespace

BodyDef GB2ShapeCache::bodyOf(const Plist& entry, float ratio, const std::string& file) {
    BodyDef body{.anchorPoint = entry["anchorpoint"].point(kScale)};
    for (const Plist& values : entry["fixtures"].items) {
        // The elements of a std::set never move, so the address stays good as user data while more
        // ids are added. Equal texts share one element, and a fixture without an id gets a null
        // pointer.
        const std::string* id = values["id"] ? &*ids_.insert(values["id"].text).first : nullptr;
        const auto append = [&](std::unique_ptr<b2Shape> shape) {
            if (!shape) return logLine(R"("{}": skipping an impossible shape of "{}")", file, entry.key);
            // The limit is tested before the push, so a body may hold exactly kMostShapesOfABody
            // shapes. Skipped shapes do not count.
            if (body.fixtures.size() == kMostShapesOfABody) {
                throw std::runtime_error(fmt::format("\"{}\" has more than {} shapes", entry.key, kMostShapesOfABody));
            }
            body.fixtures.push_back(fixtureOf(values, std::move(shape), id));
        };
        if (values["fixture_type"].text == "CIRCLE") {
            append(circleOf(values["circle"], ratio));
        } else if (values["fixture_type"].text == "POLYGON") {
            // One entry may list several polygons. Each becomes a fixture of its own with the same
            // id, friction and filter.
            for (const Plist& points : values["polygons"].items) append(polygonOf(points, ratio));
        }
    }
    if (!keepsItsInertia(body.fixtures)) throw std::runtime_error(fmt::format("\"{}\" is too thin to turn", entry.key));
    return body;
}

GB2ShapeCache& GB2ShapeCache::getInstance() {
    // Never destroyed: the frame loop may still be using it as the process exits.
    static auto* const instance = new GB2ShapeCache;
    return *instance;
}

void GB2ShapeCache::addShapesWithFile(const std::string& plist) {
    const auto parsed = Plist::load(plist);
    const Plist& file = *parsed;
    if (!file) return;
    std::map<std::string, BodyDef> bodies;
    float ratio = 0;
    try {
        ratio = file["metadata"]["ptm_ratio"].number(kRatio, 0);
        // Stops a ratio of zero before bodyOf and its helpers divide by it.
        if (ratio <= 0) return assets().reportMissing(plist, "not a shape file");
        std::size_t shapes = 0;
        for (const Plist& entry : file["bodies"].items) {
            // An entry without fixtures is passed over, so it does not replace a known body of the
            // same name.
            if (entry["fixtures"].items.empty()) continue;
            shapes += (bodies[entry.key] = bodyOf(entry, ratio, plist)).fixtures.size();
            if (shapes > kMostShapesOfAFile) {
                throw std::runtime_error(fmt::format("more than {} shapes in all", kMostShapesOfAFile));
            }
        }
    } catch (const std::runtime_error& error) {
        return assets().reportMissing(plist, error.what());
    }
    ratio_ = ratio;
    // merge moves over just the names that the new file lacks, so new definitions win. The
    // replaced ones die with the old map in the next line, and pointers that find returned for
    // them dangle from then on.
    bodies.merge(shapes_);
    shapes_ = std::move(bodies);
}

const BodyDef* GB2ShapeCache::find(const std::string& name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? nullptr : &found->second;
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    const BodyDef* definition = find(name);
    if (!definition) return;
    // Box2D clones the shape, so the body does not depend on this definition afterwards, apart
    // from the id text. The world must not be in the middle of a step.
    for (const FixtureDef& record : definition->fixtures) body->CreateFixture(&record.fixture);
}

} // namespace kelmorath::gbox2d
