/*
 * Checks the physics helpers against Box2D itself: shape files, contacts, debug drawing and
 * pixel-exact hits. Small builders put together the property list text of a shape file, from
 * points to polygons to bodies, and the fixture wraps it with a ratio of 32 points to a metre.
 * Loaded shapes go into one shared cache, so a body stays there for later loads until a file
 * brings another of the same name. Files that must be rejected are announced in mayBeMissing first
 * and then counted among the "missing" events.
 */
#include "engine/files/ranges.h"
#include "minigames/physics/contact_listener.h"
#include "minigames/physics/debug_draw.h"
#include "minigames/physics/pixel_collision.h"
#include "minigames/physics/shape_cache.h"
#include "support/stage_test.h"
#include "toolkit/physics_helpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelmorath {
namespace {

std::string polygon(std::initializer_list<const char*> points) {
    std::string text;
    // Doubled braces come out of the formatting as single ones, so "32,0" becomes { 32,0 }.
    for (const char* point : points) text += fmt::format("<string>{{ {} }}</string>", point);
    return "<array>" + text + "</array>";
}

std::string polygons(const std::string& arrays) {
    return "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>" + arrays + "</array>";
}

// The type is a parameter because its spelling matters: "circle" in lower case yields no fixture.
// At 32 points to a metre, the radius of 16 becomes 0.5 and the centre (1, -0.25).
std::string circle(const char* type) {
    return fmt::format(R"(<key>fixture_type</key><string>{}</string><key>id</key><string>12</string><key>circle</key>
        <dict><key>radius</key><real>16</real><key>position</key><string>{{ 32,-8 }}</string></dict>)",
                       type);
}

std::string body(const char* name, std::initializer_list<std::string> shapes) {
    std::string fixtures;
    for (const std::string& shape : shapes) {
        // Left open on purpose: the shape's own keys are appended to the same dictionary before it
        // is closed.
        fixtures += R"(<dict><key>density</key><real>2</real><key>friction</key><real>0.5</real>
            <key>filter_maskBits</key><integer>65535</integer><key>filter_groupIndex</key><integer>-1</integer>
            <key>isSensor</key><true/>)" +
                    shape + "</dict>";
    }
    return fmt::format("<key>{}</key><dict><key>anchorpoint</key><string>{{ 0.5,1 }}</string><key>fixtures</key>"
                       "<array>{}</array></dict>",
                       name, fixtures);
}

struct Physics : StageTest {
    void load(const std::string& bodies) {
        AddGB2ShapeFile(file("shapes.plist", "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>32</real>"
                                             "</dict><key>bodies</key><dict>" +
                                                 bodies + "</dict></dict></plist>"));
    }

    std::vector<b2Fixture*> fixturesOf(const char* shape) {
        std::vector<b2Fixture*> list;
        b2Body* made = AddBodyUsingShapes(&world, stage, shape, {64, 0}, true);
        // Box2D puts a new fixture at the head of its list. Inserting at the front turns the order
        // round again, so index 0 is the first fixture in the file.
        for (b2Fixture* each = made->GetFixtureList(); each; each = each->GetNext()) list.insert(list.begin(), each);
        return list;
    }

    const std::string triangle = polygon({"0,0", "32,0", "0,32"});
    b2World world{{0, -10}};
};

TEST_F(Physics, AShapeFileGivesEveryFixtureOfABodyInOrder) {
    // Three kinds of body: one with a circle and two triangles, one whose only shape has an
    // unknown type, and one with no fixtures.
    load(body("hoop", {circle("CIRCLE"), polygons(triangle + triangle)}) + body("odd", {circle("circle")}) +
         body("bare", {}));
    const auto fixtures = fixturesOf("hoop");
    ASSERT_EQ(fixtures.size(), 3);
    const auto& round = dynamic_cast<b2CircleShape&>(*fixtures[0]->GetShape());
    EXPECT_EQ(round.m_radius, 0.5);
    EXPECT_EQ(round.m_p, b2Vec2(1, -0.25));
    // The user data is an integer that carries the address of the fixture's id string.
    EXPECT_EQ(*std::bit_cast<const std::string*>(fixtures[0]->GetUserData().pointer), "12");
    EXPECT_EQ(fixtures[2]->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(fixtures[2]->GetFilterData().groupIndex, -1);
    EXPECT_TRUE(fixtures[2]->IsSensor());
    EXPECT_EQ(fixtures[2]->GetBody()->GetPosition(), b2Vec2(2, 0));

    const auto& cache = gbox2d::GB2ShapeCache::getInstance();
    EXPECT_EQ(cache.find("odd")->anchorPoint, Vec2(0.5, 1));
    // The body is known and has its anchor point, but its only shape was not understood. "bare",
    // with no fixtures at all, is not even kept.
    EXPECT_THAT(fixturesOf("odd"), testing::IsEmpty());
    EXPECT_EQ(cache.find("bare"), nullptr);

    // A later file replaces the bodies it names and leaves the others: "odd" gains its triangle
    // and "hoop" keeps three fixtures.
    load(body("odd", {polygons(triangle)}));
    EXPECT_EQ(fixturesOf("odd").size(), 1);
    EXPECT_EQ(fixturesOf("hoop").size(), 3);

    // A game loads its file again while the bodies of its last round still step during the fade.
    load(body("hoop", {circle("CIRCLE")}));
    // The old fixture still points at its id string, so replacing "hoop" in the cache must not
    // free it.
    EXPECT_EQ(*std::bit_cast<const std::string*>(fixtures[0]->GetUserData().pointer), "12");
    EXPECT_EQ(fixturesOf("hoop").size(), 1);
}

TEST_F(Physics, APolygonThatBox2DWouldRefuseIsSkipped) {
    // Of five polygons only the triangle is usable. The others have too few points, three points
    // on one line, two points so close that Box2D merges them (0.01 is about 0.0003 metres, below
    // its limit of 0.0025), and nine corners where Box2D takes eight by default.
    load(body("bad", {polygons(polygon({"0,0", "9,9"}) + polygon({"0,0", "9,9", "18,18"}) +
                               polygon({"0,0", "0.01,0", "0,90"}) + triangle +
                               polygon({"0,0", "1,9", "2,17", "3,24", "4,30", "5,35", "6,39", "7,42", "80,0"}))}));
    EXPECT_EQ(fixturesOf("bad").size(), 1);
    // One log line for each polygon left out.
    EXPECT_EQ(namesOf("log").size(), 4);
}

/// Numbers beyond their range, or a shape that Box2D would assert on, make the whole file damaged.
TEST_F(Physics, AShapeFileWithANumberOutOfRangeIsDamaged) {
    const std::string fine = body("ball", {circle("CIRCLE"), polygons(triangle)});
    // The first case is valid and shows that the frame around the others is not what gets them
    // rejected. The rest each spoil one value: a corner, a radius, a centre, an anchor point, a
    // density. In the last, the centre is 1000 metres out and the radius 0.1: the circle's own
    // share, 0.005, vanishes beside 1000 squared, where neighbouring floats are 0.0625 apart.
    const std::string cases[] = {
        fine,
        body("ball", {polygons(polygon({"0,0", "32,0", "0,3.2e9"}))}),
        body("ball", {fmt::format(R"(<key>fixture_type</key><string>CIRCLE</string><key>circle</key>
            <dict><key>radius</key><real>{}</real><key>position</key><string>{{ 0,0 }}</string></dict>)",
                                  "1e38")}),
        body("ball", {fmt::format(R"(<key>fixture_type</key><string>CIRCLE</string><key>circle</key>
            <dict><key>radius</key><real>16</real><key>position</key><string>{{ {},0 }}</string></dict>)",
                                  "-3e38")}),
        fmt::format("<key>ball</key><dict><key>anchorpoint</key><string>{{ 1e30,1 }}</string><key>fixtures</key>"
                    "<array><dict><key>density</key><real>1</real>{}</dict></array></dict>",
                    circle("CIRCLE")),
        fmt::format("<key>ball</key><dict><key>anchorpoint</key><string>{{ 0.5,1 }}</string><key>fixtures</key>"
                    "<array><dict><key>density</key><real>1e38</real>{}</dict></array></dict>",
                    circle("CIRCLE")),
        // In range, but so small for its distance from the origin that Box2D loses its inertia.
        fmt::format("<key>ball</key><dict><key>fixtures</key><array><dict><key>density</key><real>1</real>{}</dict>"
                    "</array></dict>",
                    R"(<key>fixture_type</key><string>CIRCLE</string><key>circle</key>
            <dict><key>radius</key><real>3.2</real><key>position</key><string>{ 32000,0 }</string></dict>)"),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = file(fmt::format("shapes {}.plist", i),
                                      "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>32</real>"
                                      "</dict><key>bodies</key><dict>" +
                                          cases[i] + "</dict></dict></plist>");
        // Announced before loading, as the report comes during the load.
        if (i > 0) mayBeMissing.insert(name);
        AddGB2ShapeFile(name);
        // A world for each case, so that bodies from one cannot disturb the next.
        b2World bounded({0, -10});
        b2Body* made = AddBodyUsingShapes(&bounded, stage, "ball", {64, 0}, true);
        // Loading alone would not show a bad number. A few steps let Box2D work with the mass and
        // position, and a value that is not finite would spread to where the body is.
        for (int steps = 0; steps < 10; ++steps) bounded.Step(1.F / 60, 8, 3);
        EXPECT_TRUE(std::isfinite(made->GetPosition().x + made->GetPosition().y)) << i;
        EXPECT_EQ(timesOf("missing", name).size(), i > 0 ? 1 : 0) << i;
    }
    // A ratio that turns every point into an infinity.
    const std::string tiny = file("tiny.plist", "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key>"
                                                "<real>1e-38</real></dict><key>bodies</key><dict>" +
                                                    body("tiny", {circle("CIRCLE")}) + "</dict></dict></plist>");
    // The radius of 16 divided by 1e-38 is 1.6e39, beyond the largest float of about 3.4e38. The
    // file is reported once and its body must not reach the cache.
    mayBeMissing.insert(tiny);
    AddGB2ShapeFile(tiny);
    EXPECT_EQ(gbox2d::GB2ShapeCache::getInstance().find("tiny"), nullptr);
    EXPECT_EQ(timesOf("missing", tiny).size(), 1);
}

/// Box2D pairs every shape with each that it overlaps, so that many on top of each other would outlast a frame.
TEST_F(Physics, AShapeFileWithMoreShapesThanAFrameCanStepIsDamaged) {
    // Copies of one large triangle in the same place, so that each overlaps all the others.
    const auto overlapping = [](std::size_t count) {
        std::string polygons;
        for (std::size_t i = 0; i < count; ++i) polygons += polygon({"-3000,-3000", "3000,-3000", "0,3000"});
        return polygons;
    };
    const std::string one = body("one", {polygons(overlapping(1))});
    // Bodies of as many shapes as one may have, with what each of them asks for more: one shape in all or on a body.
    const auto most = [&](const char* name) { return body(name, {polygons(overlapping(kMostShapesOfABody))}); };
    std::string mostInAll;
    // The division has to come out even. With a remainder the bodies would stay below the file's
    // limit, and the one shape added later would still fit.
    for (std::size_t i = 0; i < kMostShapesOfAFile / kMostShapesOfABody; ++i) {
        mostInAll += most(fmt::format("most {}", i).c_str());
    }
    // Pairs on either side of each limit. A circle counts like a polygon: one fewer polygon and a
    // circle just fit, while a full set and a circle do not. The last two do the same for the file
    // as a whole, where no single body is too large.
    const std::pair<std::string, bool> cases[] = {
        {most("ball"), false},
        {body("ball", {polygons(overlapping(kMostShapesOfABody - 1)), circle("CIRCLE")}), false},
        {body("ball", {polygons(overlapping(kMostShapesOfABody)), circle("CIRCLE")}), true},
        {body("ball", {polygons(overlapping(30'000))}), true},
        {mostInAll, false},
        {mostInAll + one, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [bodies, damaged] = cases[i];
        const std::string name = file(fmt::format("piled {}.plist", i),
                                      "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>32</real>"
                                      "</dict><key>bodies</key><dict>" +
                                          bodies + "</dict></dict></plist>");
        if (damaged) mayBeMissing.insert(name);
        AddGB2ShapeFile(name);
        EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << i;
    }
}

TEST_F(Physics, TheListenerHoldsThePairsThatTouch) {
    CContactListener listener;
    world.SetContactListener(&listener);
    AddWall(&world, {500, 10}, {500, 0});
    b2Body* boxes[2];
    for (int i = 0; i < 2; ++i) {
        // The second box starts 30 higher and so lands later, which makes its contact the second
        // in the list. They stand 300 apart and do not touch each other.
        boxes[i] = AddBox(&world, stage, "Level.png", {100 + 300 * i, 60 + 30 * i});
        boxes[i]->GetFixtureList()->SetDensity(1);
        // Box2D does not update a body's mass when a density changes until it is told to.
        boxes[i]->ResetMassData();
    }
    for (int i = 0; i < 120; ++i) world.Step(kStep, 8, 3);
    ASSERT_EQ(listener.contacts.size(), 2);
    // A copy, because the list itself changes when the first box goes.
    const MyContact second = listener.contacts[1];
    // Destroying a body ends its contacts, and the listener must drop that pair while it keeps the
    // other.
    world.DestroyBody(boxes[0]);
    EXPECT_THAT(listener.contacts, testing::ElementsAre(second));
}

TEST_F(Physics, TheDebugDrawingShowsShapesInPoints) {
    RenderTexture canvas({200, 200});
    const RenderTexture::Painting painting(canvas);
    GLESDebugDraw drawer(32);
    drawer.DrawSolidCircle({2, 2}, 1, {1, 0}, {1, 0, 0});
    // At 32 points to a metre the circle lies around (64, 64) with a radius of 32. This pixel is
    // 16 from the centre and painted, and the one at 100 is 36 away and untouched.
    EXPECT_EQ(canvas.image().at(64, 80), (Color{64, 0, 0, 128}));
    EXPECT_EQ(canvas.image().at(64, 100), kTransparent);
}

TEST_F(Physics, APointHitsOnlyPixelsThatShowAndTheParentsSqueezeIsNotDrawn) {
    stage->setScaleX(0.8);
    auto* half = stage->add<Sprite>(0, picture("half.png", {100, 100}, kBlue, kTransparent));
    half->setPosition({200, 600});
    PixelCollision& pixels = PixelCollision::getInstance();
    EXPECT_TRUE(pixels.collidesWithPoint(*half, {170, 645}));
    EXPECT_FALSE(pixels.collidesWithPoint(*half, {230, 600}));
    EXPECT_TRUE(pixels.collidesWithPoint(*half, {140, 600}));
    // Far too large for a 32-bit pixel index, so the distance has to be ruled out before any
    // conversion. The answer is simply a miss.
    EXPECT_FALSE(pixels.collidesWithPoint(*half, {5e13, 600}));
    EXPECT_FALSE(pixels.collidesWithPoint(*half, {170, 645}, true));
    EXPECT_EQ(half->position(), Vec2(200, 600));
    EXPECT_EQ(half->scale(), Vec2(1, 0.8));
}

TEST_F(Physics, TwoSpritesHitWhereTheirPixelsMeet) {
    auto* half = stage->add<Sprite>(0, picture("half.png", {100, 100}, kBlue, kTransparent));
    half->setPosition({200, 200});
    Sprite* block = addBlock(stage, kRed, {270, 200});
    // Here the block reaches only the transparent half. Moved 30 to the left it meets the blue
    // one, so overlapping boxes alone are not a hit.
    EXPECT_FALSE(PixelCollision::getInstance().collidesWithSprite(*half, *block));
    block->setX(240);
    EXPECT_TRUE(PixelCollision::getInstance().collidesWithSprite(*half, *block));
    // The comparison must not leave the sprite with another blend mode.
    EXPECT_EQ(block->blend(), kBlendNormal);
}

} // namespace
} // namespace kelmorath
