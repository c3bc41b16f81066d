/*
 * Checks where a node's box lies under anchor, scale and rotation, how long a removed node lives,
 * how a label wraps and shrinks, and which particle files are accepted. The tests put nodes on the
 * fixture's stage and ask them directly for boxes, sizes and counts. Removal and particles also
 * depend on time, which the tests pass with step and wait. Particle files are written by the tests
 * themselves, so each number in them is known.
 */
#include "engine/scene/particle_system.h"
#include "support/stage_test.h"

#include <fmt/core.h>

#include <map>
#include <tuple>

namespace kelmorath {
namespace {

using Nodes = StageTest;

void expectBox(const Rect& box, Vec2 origin, Vec2 size) {
    EXPECT_LT(glm::distance(box.origin, origin), 0.01) << testing::PrintToString(box.origin);
    EXPECT_LT(glm::distance(box.size, size), 0.01) << testing::PrintToString(box.size);
}

TEST_F(Nodes, ABoxFollowsAnchorScaleAndClockwiseRotation) {
    Sprite* block = addBlock(stage, kRed, {100, 100}, 0, {40, 20});
    // A child far outside its parent does not widen the parent's box, and hiding the block does
    // not empty it.
    addBlock(block, kBlue, {500, 500});
    block->setVisible(false);
    expectBox(block->boundingBox(), {80, 90}, {40, 20});
    // The far corner, 100 + 20 by 100 + 10, still belongs to the box.
    EXPECT_TRUE(block->boundingBox().contains({120, 110}));
    EXPECT_FALSE(block->boundingBox().contains({120.1, 110}));

    block->setAnchor({0, 0});
    block->setScale(2, 1);
    // The scaled block is 80 by 20 and turns about its lower left corner at (100, 100). Clockwise,
    // its long side points down, so it covers x 100 to 120 and y 20 to 100; the other way it would
    // start at (80, 100).
    block->setRotation(90);
    expectBox(block->boundingBox(), {100, 20}, {20, 80});
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre) {
    stage->setScaleX(0.8);
    Sprite* block = addBlock(stage, kRed, {-60, 708});
    Sprite* child = addBlock(block, kRed, {0, 0}, 0, {10, 10});
    // Scaling about the centre, x 512, maps x to 0.8x + 102.4. The block's left edge at -60 - 50 =
    // -110 thus lands at 14.4. The child is placed from that corner, so its own left edge at -115
    // lands at 10.4.
    expectBox(block->screenBox(), {14.4, 658}, {80, 100});
    expectBox(child->screenBox(), {10.4, 653}, {8, 10});
    stage->setPosition({100, 0});
    // The layer's position is added after the scaling, so the 100 is not scaled: 0.8 * -60 + 202.4
    // = 154.4.
    EXPECT_NEAR(stage->fromScreen({154.4, 708}).x, -60, 0.01);
}

TEST_F(Nodes, AtScaleZeroNothingIsHit) {
    Sprite* block = addBlock(stage, kRed, {100, 100});
    Sprite* child = addBlock(block, kRed, {0, 0});
    block->setScale(0);
    // The box has shrunk to the very point that is asked about, so the inclusive edges alone would
    // make this a hit.
    EXPECT_FALSE(block->boundingBox().contains({100, 100}));
    // A scale of zero cannot be undone, so no true local point exists. The child's box surrounds
    // the local origin, so falling back to (0, 0) would count as a hit.
    EXPECT_FALSE(child->boundingBox().contains(block->fromScreen({100, 100})));
}

TEST_F(Nodes, ARemovedOneLivesToTheEndOfTheStep) {
    const int before = Node::liveCount();
    Node* node = stage->add<Node>();
    const NodeRef<Node> ref = node;
    node->add<Node>();
    node->removeFromParent();
    // The reference is empty at once, while the node and its child are both still counted until
    // the step ends.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Node::liveCount(), before + 2);
    step();
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Nodes, ALabelWrapsAndShrinksFromItsNominalSizeAtEachText) {
    auto* label = stage->add<Label>(0, "one two", FontName{"arialbd_0.ttf"}, 40);
    const Vec2 oneLine = label->size();
    // One unit too narrow for both words, so the second wraps; the height leaves room for three
    // lines.
    label->setBox({oneLine.x - 1, 3 * oneLine.y});
    EXPECT_FLOAT_EQ(label->textSize().y, 2 * oneLine.y);

    label->setShrinkToFit(true);
    label->setText("one two three four five six seven eight nine ten eleven");
    EXPECT_LT(label->fittedFontSize(), 30);
    EXPECT_LE(label->textSize().x, label->width());
    EXPECT_LE(label->textSize().y, label->height());
    // The text breaks off inside a UTF-8 character, which must do no harm. It is short, so the
    // size is 40 again: fitting starts from the nominal size and not from the last fitted one.
    label->setText("one\xE2\x80");
    EXPECT_EQ(label->fittedFontSize(), 40);

    EXPECT_GT(stage->add<Label>(0, "x", FontName{.name = "No Such Font", .system = true}, 40)->width(), 0);
}

TEST_F(Nodes, ALabelShrinksToTheLargestSizeThatFitsItsBox) {
    const FontName font{"arialbd_0.ttf"};
    const std::string text = "one two three four five six seven eight nine ten eleven";
    const auto laidOut = [&](float size, Vec2 box) {
        auto* label = stage->add<Label>(0, text, font, size);
        label->setBox(box);
        return label;
    };
    const auto fits = [&](float size, Vec2 box) {
        const Vec2 room = laidOut(size, box)->textSize();
        return room.x <= box.x && room.y <= box.y;
    };
    for (const Vec2 box : {Vec2(2000, 100), {600, 100}, {300, 100}, {200, 300}, {120, 40}, {60, 20}, {10, 10}}) {
        Label* label = laidOut(40, box);
        label->setShrinkToFit(true);
        const float fitted = label->fittedFontSize();
        // At 4, the smallest size, the text may still overflow its box. Otherwise it must fit, and
        // below the nominal 40 one size more must not.
        EXPECT_TRUE(fitted == 4 || fits(fitted, box)) << box.x << " " << box.y;
        EXPECT_TRUE(fitted == 40 || !fits(fitted + 1, box)) << box.x << " " << box.y;
        EXPECT_EQ(label->textSize(), laidOut(fitted, box)->textSize()) << box.x << " " << box.y;
    }
}

TEST_F(Nodes, ParticlesStayWhereTheyWereEmittedAndTheSystemEnds) {
    picture("p.png", {8, 8}, kRed);
    const auto plist = file("puff.plist", R"(<plist><dict><key>texture</key><string>p.png</string>
        <key>duration</key><real>0.5</real>
        <key>rate</key><integer>60</integer><key>life</key><array><real>1</real><real>1</real></array>
        <key>endAlpha</key><real>1</real></dict></plist>)");
    const NodeRef<ParticleSystem> puff = stage->add<ParticleSystem>(0, plist);
    puff->setRemoveWhenFinished(true);
    puff->setPosition({100, 100});
    wait(0.25);
    puff->setPosition({300, 100});
    wait(0.5);
    // Half a second at 60 a second emits 30, half of them at each place. The oldest is 0.75 s old
    // here and lives 1 s, so none has died yet; the last is gone at about 1.5 s, before the final
    // check.
    EXPECT_EQ(puff->particleCount(), 30);
    EXPECT_EQ(pixelAt(100, 100), kRed);
    EXPECT_EQ(pixelAt(300, 100), kRed);
    wait(0.8);
    EXPECT_EQ(puff.get(), nullptr);
}

/// A number beyond its range, or beyond a float's, makes the file damaged: the system shows nothing and says so once.
TEST_F(Nodes, AParticleFileWithANumberOutOfRangeIsDamaged) {
    picture("p.png", {8, 8}, kRed);
    // The first speed is accepted at 100000 either way. 1e38 still fits a float but is out of
    // range, and 1e39 does not fit one. 1e-400 is too small even for a double and is accepted.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"speed", "<array><real>-100000</real><real>100000</real></array>", false},
        {"speed", "<array><real>0</real><real>1e38</real></array>", true},
        {"speed", "<real>1e39</real>", true},
        {"gravity", "<array><real>0</real><real>-inf</real></array>", true},
        {"life", "<array><real>1</real><real>1e30</real></array>", true},
        {"size", "<real>nan</real>", true},
        {"colors", "<array><array><real>1</real><real>2</real><real>0</real></array></array>", true},
        {"rate", "<real>-5</real>", true},
        {"endScale", "<real>1e-400</real>", false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [key, value, damaged] = cases[i];
        std::map<std::string, std::string> values = {{"texture", "<string>p.png</string>"},
                                                     {"duration", "<real>-1</real>"},
                                                     {"rate", "<integer>60</integer>"},
                                                     {"life", "<array><real>1</real><real>2</real></array>"}};
        values[key] = value;
        std::string bytes = "<plist><dict>";
        for (const auto& [each, text] : values) bytes += "<key>" + each + "</key>" + text;
        const std::string name = file(fmt::format("puff {}.plist", i), bytes + "</dict></plist>");
        if (damaged) mayBeMissing.insert(name);
        auto* system = stage->add<ParticleSystem>(0, name);
        wait(0.5);
        EXPECT_EQ(system->particleCount() == 0, damaged) << key << value;
        // The 30 steps before this would show a report repeated at each step.
        EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << key << value;
        system->removeFromParent();
    }
}

/// Each particle is filled in every frame, so what those alive at once may cover is bounded, not each number alone:
/// here 2,000 particles, or as many as half a second emits, as squares of their widths.
TEST_F(Nodes, AParticleFileThatMayCoverMoreThanAFrameCanFillIsDamaged) {
    picture("p.png", {8, 8}, kRed);
    // The first two rows enclose the limit: 2,000 * 39 * 39 = 3,042,000 passes and 2,000 * 40 * 40
    // = 3,200,000 does not. The widest moment counts, whatever its sign, so 20 growing to 2 or -2
    // times its size is as bad as 40. Half a second emits 1,000, and 40 then passes with
    // 1,600,000.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"<real>39</real>", "<real>1</real>", "<real>-1</real>", false},
        {"<real>40</real>", "<real>1</real>", "<real>-1</real>", true},
        {"<array><real>-40</real><real>10</real></array>", "<real>1</real>", "<real>-1</real>", true},
        {"<real>20</real>", "<real>2</real>", "<real>-1</real>", true},
        {"<real>20</real>", "<real>-2</real>", "<real>-1</real>", true},
        {"<real>40</real>", "<real>0.5</real>", "<real>0.5</real>", false},
        {"<real>100000</real>", "<real>1000</real>", "<real>-1</real>", true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [size, endScale, duration, damaged] = cases[i];
        const std::string name =
            file(fmt::format("cover {}.plist", i),
                 fmt::format("<plist><dict><key>texture</key><string>p.png</string><key>rate</key><real>2000</real>"
                             "<key>life</key><real>3600</real><key>size</key>{}<key>endScale</key>{}"
                             "<key>duration</key>{}</dict></plist>",
                             size, endScale, duration));
        if (damaged) mayBeMissing.insert(name);
        auto* system = stage->add<ParticleSystem>(0, name);
        // One step is enough, as a sixtieth of a second at this rate emits some 33 particles.
        step();
        EXPECT_EQ(system->particleCount() == 0, damaged) << i;
        EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << i;
        system->removeFromParent();
    }
}

} // namespace
} // namespace kelmorath
