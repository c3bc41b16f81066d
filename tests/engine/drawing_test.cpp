/*
 * Builds small scenes on the fixture's stage, draws them and reads pixels back, so that a rule of
 * drawing becomes an expected colour at a point. Coordinates grow to the right and upwards, and
 * uncovered places read as black. Most tests change one property between two reads, so the order
 * of the steps is part of what they check. The texture tests also depend on when a file is
 * rewritten, when the cache is cleared and how many frames have passed.
 */
#include "engine/files/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"
#include "support/stage_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace kelmorath {
namespace {

using Drawing = StageTest;

TEST_F(Drawing, FollowsZArrivalAndGlobalZ) {
    Sprite* red = addBlock(stage, kRed, {100, 100});
    Sprite* blue = addBlock(stage, kBlue, {100, 100});
    EXPECT_EQ(pixelAt(100, 100), kBlue);
    // Blue came later and covered red; setting red's z puts red on top again.
    red->setZ(0);
    EXPECT_EQ(pixelAt(100, 100), kRed);

    // A child's position counts from 50 left of and below this parent's centre, so (50, 50) lands
    // on (100, 100). A negative z puts the child behind its own parent.
    Sprite* child = addBlock(red, kYellow, {50, 50}, -1);
    EXPECT_EQ(pixelAt(100, 100), kRed);
    child->setZ(2'000'000'000);
    EXPECT_EQ(pixelAt(100, 100), kYellow);

    // Global z outranks the tree: blue now covers even the child with the huge z. Red's own global
    // z then lifts red alone, so its yellow child no longer covers it.
    blue->setGlobalZ(1);
    EXPECT_EQ(pixelAt(100, 100), kBlue);
    red->setGlobalZ(2);
    EXPECT_EQ(pixelAt(100, 100), kRed) << "a child does not inherit it";
}

TEST_F(Drawing, VisibilityPassesToChildrenButOpacityOnlyIfAsked) {
    Sprite* parent = addBlock(stage, kBlue, {100, 100});
    // Lands at (300, 100), clear of the parent, so the two colours never mix.
    addBlock(parent, kRed, {250, 50});
    parent->setOpacity(128);
    EXPECT_EQ(pixelAt(100, 100), (Color{0, 0, 128}));
    EXPECT_EQ(pixelAt(300, 100), kRed);
    parent->setCascading(true);
    EXPECT_EQ(pixelAt(300, 100), (Color{128, 0, 0}));
    parent->setVisible(false);
    EXPECT_EQ(pixelAt(300, 100), kBlack);
}

TEST_F(Drawing, FlipsComeBeforeRotation) {
    auto* half = stage->add<Sprite>(0, picture("half.png", {100, 100}, kRed, kTransparent));
    half->setPosition({100, 100});
    EXPECT_EQ(pixelAt(70, 100), kRed);
    half->setFlippedX(true);
    EXPECT_EQ(pixelAt(130, 100), kRed);
    // A quarter turn clockwise takes the right half to the bottom. Turned first and flipped
    // afterwards, the red would be at the top, where black is expected.
    half->setRotation(90);
    EXPECT_EQ(pixelAt(100, 70), kRed);
    EXPECT_EQ(pixelAt(100, 130), kBlack);
}

TEST_F(Drawing, BatchesOnePictureAndCullsWhatIsParked) {
    const auto red = picture("red.png", {4, 4}, kRed);
    const auto blue = picture("blue.png", {4, 4}, kBlue);
    for (int i = 0; i < 5000; ++i) {
        stage->add<Sprite>(0, red)->setPosition({i % 1000, 100});
        // The parked sprites alternate with the visible ones, so drawing them would break the
        // batch at each change of picture. Their coordinates are also far beyond what a 32-bit
        // integer holds.
        stage->add<Sprite>(0, blue)->setPosition({5e13, -5e13});
    }
    draw();
    EXPECT_EQ(takeStats().mostDrawCalls, 2);
    EXPECT_EQ(pixelAt(990, 100), kRed);
}

TEST_F(Drawing, AnEmptiedCacheLeavesSpritesWholeAndLoadsARewrittenFile) {
    const auto name = picture("photo.png", {100, 100}, kRed);
    auto* before = stage->add<Sprite>(0, name);
    // The file changes while the first sprite still holds the old texture; only the emptied cache
    // makes the second sprite read it again.
    picture("photo.png", {20, 20}, kBlue);
    textures().clear();
    auto* after = stage->add<Sprite>(0, name);
    after->setPosition({300, 0});
    // The first sprite is centred on the origin and reaches to 50, so this point is inside it at
    // 100 pixels wide but not at 20.
    EXPECT_EQ(pixelAt(45, 45), kRed);
    EXPECT_EQ(pixelAt(300, 5), kBlue);

    before->setTexture(after->texture());
    EXPECT_EQ(pixelAt(45, 45), kBlue) << "another texture keeps the rectangle";
    before->setPicture(name);
    EXPECT_EQ(before->size(), Vec2(20, 20));
}

TEST_F(Drawing, APictureAskedForAheadIsHandedToGlBeforeTheFrameThatShowsIt) {
    const auto name = picture("ahead.png", {300, 300}, kRed);
    const auto asked = textures().get(name);
    // Its worker finishes in time of its own, as during a fade, and the frames that do not show it hand it over.
    for (int tries = 0; tries < 500 && !asked->decoded(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (int frames = 0; frames < 60 && !asked->handedToGL(); ++frames) draw();
    ASSERT_TRUE(asked->handedToGL());

    // The counter is shared by all textures, so only its growth counts.
    const int before = Texture::lateUploads();
    stage->add<Sprite>(0, name)->setPosition({200, 200});
    EXPECT_EQ(pixelAt(200, 200), kRed);
    EXPECT_EQ(Texture::lateUploads(), before);
}

TEST_F(Drawing, ALabelSitsAtTheTopOfItsBoxInItsColourAndOutline) {
    auto* label = stage->add<Label>(0, "HH", FontName{"arialbd_0.ttf"}, 80);
    label->setBox({400, 400});
    label->setPosition({200, 200});
    label->setAlignment(Label::Across::Right);
    label->setColor(kRed);
    label->setOutline(kYellow, 3);

    const Image frame = director().snapshot();
    Rect ink;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            // Only pure red counts, which leaves out the blended edge pixels and the outline.
            if (frame.at(x, y) == kRed) ink = ink.united({{x, y}, {1, 1}});
        }
    }
    EXPECT_TRUE(Rect({{280, 320}, {120, 80}}).contains(ink.origin));
    EXPECT_NEAR(ink.right(), 395, 5);
    EXPECT_EQ(frame.at(ink.left() - 2, ink.center().y), kYellow);
}

TEST_F(Drawing, ALabelDrawsNoCharacterThatLiesWhollyOutsideItsBox) {
    const FontName font{"arialbd_0.ttf"};
    const Vec2 cell = stage->add<Label>(0, "H", font, 40)->size();
    // Lines below the box, and a word too long for it; centred, one passes its top too.
    for (const auto& [text, lines, down] : {std::tuple("HH\nHH\nHH", 1.F, Label::Down::Top),
                                            {"HH\nHH\nHH\nHH\nHH", 1.F, Label::Down::Center},
                                            {"HHHHHHHHHHHHHHHHHHHH", 1.F, Label::Down::Top},
                                            {"HH HH", 2.F, Label::Down::Top}}) {
        stage->removeAllChildren();
        auto* label = stage->add<Label>(0, text, font, 40);
        label->setBox({3 * cell.x, lines * cell.y});
        label->setAlignment(Label::Across::Left, down);
        label->setPosition({500, 400});
        label->setColor(kRed);
        const Rect box = Rect::around({500, 400}, label->size());

        const Image frame = director().snapshot();
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 768; ++y) {
            for (int x = 0; x < 1024; ++x) {
                if (frame.at(x, y) == kRed) ++(box.contains({x, y}) ? inside : outside);
            }
        }
        // Without this a label that drew nothing would pass.
        EXPECT_GT(inside, 0) << text;
        EXPECT_EQ(outside, 0) << text;
    }
}

TEST_F(Drawing, IntoATextureStampsPersistAndReadBackUpright) {
    stage->setScale(0.5);
    Sprite* stamp = addBlock(stage, kRed, {}, 0, {10, 10});
    RenderTexture canvas({200, 100});
    {
        // Keeps the canvas open for several stamps; the later calls to paint work without it.
        const RenderTexture::Painting painting(canvas);
        for (const int x : {20, 60, 100}) {
            // Stamps land at their own positions, untouched by the stage's scale of 0.5.
            stamp->setPosition({x, 80});
            canvas.paint(*stamp);
        }
    }
    draw();
    // The stamp still stands at (100, 80), so only the third mark is erased.
    stamp->setBlend(kBlendErase);
    canvas.paint(*stamp);
    Sprite* white = addBlock(stage, kWhite, {150, 20}, 0, {10, 10});
    canvas.paint(*white, {.red = false, .green = false});

    const Image image = canvas.image();
    EXPECT_EQ(image.at(20, 80), kRed);
    EXPECT_EQ(image.at(60, 80), kRed);
    EXPECT_EQ(image.at(100, 80), kTransparent);
    EXPECT_EQ(image.at(20, 20), kTransparent);
    EXPECT_EQ(image.at(150, 20), kBlue);

    for (const auto& [alpha, clear] : {std::pair(Image::Alpha::Keep, kTransparent), {Image::Alpha::Drop, kBlack}}) {
        ASSERT_TRUE(image.savePng(writablePath("out.png"), alpha));
        const Image saved = Image::decode(readFile(writablePath("out.png")).value()).value();
        EXPECT_EQ(saved.at(20, 80), kRed);
        EXPECT_EQ(saved.at(20, 20), clear);
    }
}

} // namespace
} // namespace kelmorath
