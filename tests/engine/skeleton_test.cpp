/*
 * Plays a small skeleton with one arm and checks it from outside: by the pixels drawn, the
 * bounding box, and the pose of its bones and slots after a given time. The later tests write
 * altered copies of its JSON or atlas file, load them, and check whether the result is whole,
 * clipped or damaged. A damaged file still yields a SkeletonData, but one without bones, and is
 * reported once as missing.
 */
#include "engine/files/assets.h"
#include "engine/skeleton/skeleton.h"
#include "support/stage_test.h"

#include <fmt/core.h>

#include <cmath>

namespace kelmorath {
namespace {

// Members are initialised in the order they are declared, and here each needs the one before: name
// gives the files, data is loaded from them, and figure is built on data.
struct Skeletons : StageTest {
    Skeletons() { figure->setPosition({200, 200}); }

    std::string name = skeleton("arm");
    std::shared_ptr<const SkeletonData> data = SkeletonData::load(name + ".json", name + ".atlas");
    Skeleton* figure = stage->add<Skeleton>(0, data);

    /// A copy of one of its files with the first `from` replaced.
    std::string changed(const std::string& extension, const std::string& from, const std::string& to) {
        std::string bytes = readFile(name + extension).value();
        EXPECT_NE(bytes.find(from), std::string::npos) << from;
        bytes.replace(bytes.find(from), from.size(), to);
        // The counter gives each copy a file name of its own, so what is reported about one case
        // cannot be counted for another.
        return file(fmt::format("changed {}{}", ++changes_, extension), bytes);
    }

private:
    int changes_ = 0;
};

TEST_F(Skeletons, AreDrawnAndBoxedAsPosedAndKeepTheLastPose) {
    EXPECT_EQ(pixelAt(300, 200), kRed);
    EXPECT_EQ(figure->boundingBox().origin, Vec2(290, 190));
    // Raise turns the arm from 0 to 90 degrees in one second. After two, its track is empty, yet
    // the picture stays where the turn left it, above the figure instead of to its right.
    figure->setAnimation(1, "Raise");
    wait(2);
    EXPECT_FALSE(figure->current(1));
    EXPECT_EQ(pixelAt(200, 300), kRed);
    EXPECT_TRUE(figure->boundingBox().contains({200, 300}));
    EXPECT_FALSE(figure->boundingBox().contains({300, 200}));

    // The flip takes the picture from 100 above the figure to 100 below it, and the opacity of 128
    // halves its red.
    figure->setScaleY(-1);
    figure->setOpacity(128);
    EXPECT_EQ(pixelAt(200, 100), (Color{128, 0, 0}));
}

TEST_F(Skeletons, QueueBehindTheCurrentPassAndSettingDropsTheQueue) {
    figure->addAnimation(0, "Idle", Loop::Yes);
    wait(2.5);
    EXPECT_FALSE(figure->current(0)->hasNext);
    // Queued at 2.5 seconds, Raise has to wait for the running pass of Idle, which ends at 3. At
    // 2.9 Idle still plays, and at 3.5 Raise is halfway, at 45 of its 90 degrees.
    figure->addAnimation(0, "Raise");
    figure->addAnimation(0, "Tap_1");
    wait(0.4);
    EXPECT_EQ(figure->current(0)->name, "Idle");
    wait(0.6);
    EXPECT_EQ(figure->current(0)->name, "Raise");
    EXPECT_TRUE(figure->current(0)->hasNext);
    EXPECT_NEAR(figure->findBone("arm")->pose.rotation, 45, 0.1);

    figure->setAnimation(0, "Idle");
    // At double speed the single pass of Idle fits into half a second. The track is empty after
    // it, which shows that Tap_1, still queued when Idle was set, was dropped.
    figure->setTimeScale(2);
    wait(0.5);
    EXPECT_FALSE(figure->current(0));
}

TEST_F(Skeletons, WhatIsSetByHandIsTheInstancesAndLastsUntilItIsKeyed) {
    figure->findSlot("hand")->color.a = 0;
    figure->findBone("arm")->pose.position.y = 7;
    // Raise keys only the rotation, so the alpha and the y set by hand have to survive it.
    figure->setAnimation(0, "Raise");
    wait(0.5);
    EXPECT_EQ(figure->findSlot("hand")->color.a, 0);
    EXPECT_EQ(figure->findBone("arm")->pose.position.y, 7);
    // The data is shared, but the slots are not: a second figure made from it starts with its own
    // full alpha.
    EXPECT_EQ(stage->add<Skeleton>(0, data)->findSlot("hand")->color.a, 1);

    // TAP2 does key the hand's colour, so from here on the animation replaces the zero set by
    // hand.
    figure->setAnimation(0, "TAP2");
    wait(0.5);
    EXPECT_NEAR(figure->findSlot("hand")->color.a, 0.5, 0.01);
    wait(0.3);
    EXPECT_TRUE(figure->boundingBox().empty());
}

TEST_F(Skeletons, PlayOnWhenActionsAreStoppedButNotWhilePaused) {
    figure->setAnimation(0, "Raise");
    figure->stopActions();
    figure->unscheduleAll();
    wait(0.5);
    // Paused halfway, the arm must still be at 45 degrees a second later, when it would otherwise
    // have reached 90.
    figure->pause();
    wait(1);
    EXPECT_NEAR(figure->findBone("arm")->pose.rotation, 45, 0.1);
}

TEST_F(Skeletons, AnimateHiddenAndOffScreenAndDrawTheirChildren) {
    figure->setPosition({5e13, -5e13});
    figure->setVisible(false);
    figure->addAnimation(0, "Raise");
    EXPECT_EQ(figure->current(0)->name, "Raise") << "an empty track starts at once";
    EXPECT_EQ(figure->current(0)->duration, 1);
    wait(0.5);
    draw();
    EXPECT_NEAR(figure->findBone("arm")->pose.rotation, 45, 0.1);

    figure->setPosition({200, 200});
    figure->setVisible(true);
    // The arm's picture is away from the figure's origin, so only the child can colour this pixel.
    addBlock(figure, kBlue, {0, 0}, 0, {10, 10});
    EXPECT_EQ(pixelAt(200, 200), kBlue);
}

TEST_F(Skeletons, AnUnknownAnimationIsAMissingAsset) {
    // Names are matched by case: the file has Raise, not raise. The report joins the file and the
    // animation, and the animation set before it stays.
    mayBeMissing = {name + ".json: raise"};
    figure->setAnimation(0, "Idle");
    figure->setAnimation(0, "raise");
    EXPECT_EQ(namesOf("missing").size(), 1);
    EXPECT_EQ(figure->animation(), "Idle");
}

TEST_F(Skeletons, ANumberOutOfRangeMakesItsFileDamaged) {
    // Each bone doubles the height of what it carries, and 2^200 is beyond any float.
    std::string chain = R"({"name": "0"})";
    for (int i = 1; i <= 200; ++i)
        chain += fmt::format(R"(, {{"name": "{}", "parent": "{}", "scale_y": 2}})", i, i - 1);
    // Each case gives the file to change, the text to find, its replacement, and whether that
    // damages the file. 1e39 is beyond a float, whose limit is about 3.4e38. 1e30 fits into one
    // but is refused all the same, whereas -99999 and a turn of 720 degrees are large and still
    // accepted.
    const std::vector<std::tuple<std::string, std::string, std::string, bool>> cases = {
        {".json", R"("x": 100)", R"("x": -99999)", false},
        {".json", R"("x": 100)", R"("x": 1e39)", true},
        {".json", R"("x": 100)", R"("x": 1e30)", true},
        {".json", R"("scale_x": 2)", R"("scale_x": 1e30)", true},
        {".json", R"({"name": "arm"})", R"({"name": "arm", "rotation": 1e30})", true},
        {".json", R"("width": 10)", R"("width": 1e39)", true},
        {".json", "[1, 90]", "[1, 720]", false},
        {".json", "[1, 90]", "[1, 1e30]", true},
        {".json", "[1, 90]", "[1e39, 90]", true},
        {".json", "[1, 0, 60]", "[1, 0, 1e30]", true},
        {".json", R"("duration": 1})", R"("duration": 1e39})", true},
        {".json", "[1, 1, 1, 1, 0]", "[1, 1, 1, 1, 7]", true},
        {".json", R"({"name": "arm"})", chain + R"(, {"name": "arm", "parent": "200"})", true},
        {".atlas", "[2, 2, 16, 16]", "[2, 2, 1e30, 16]", true},
        {".atlas", "[2, 2, 16, 16]", "[2, 2, 16, 1e39]", true},
    };
    for (const auto& [extension, from, to, damaged] : cases) {
        const std::string changedFile = changed(extension, from, to);
        if (damaged) mayBeMissing.insert(changedFile);
        const bool json = extension == ".json";
        // One file of the pair is the altered copy and the other is the original, so a failure can
        // come only from the change.
        const auto loaded =
            SkeletonData::load(json ? changedFile : name + ".json", json ? name + ".atlas" : changedFile);
        const Rect box = stage->add<Skeleton>(0, loaded)->boundingBox();
        EXPECT_EQ(loaded->bones.empty(), damaged) << to;
        EXPECT_EQ(timesOf("missing", changedFile).size(), damaged ? 1 : 0) << to;
        // One sum checks all four edges, because an infinity or a NaN in any of them leaves the
        // sum infinite or NaN.
        EXPECT_TRUE(std::isfinite(box.left() + box.right() + box.bottom() + box.top())) << to;
    }
}

TEST_F(Skeletons, ARepeatedBoneOrSlotNameMakesItsFileDamaged) {
    // The file has a wrist of its own, so the one added in the second case repeats it. Arm differs
    // from arm by case and is a new name.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"name": "arm"}, {"name": "arm"})", true},
        {R"({"name": "arm"}, {"name": "wrist", "parent": "arm"})", true},
        {R"({"name": "arm"}, {"name": "Arm"})", false},
    };
    for (const auto& [bones, damaged] : cases) {
        const std::string changedFile = changed(".json", R"({"name": "arm"})", bones);
        if (damaged) mayBeMissing.insert(changedFile);
        EXPECT_EQ(SkeletonData::load(changedFile, name + ".atlas")->bones.empty(), damaged) << bones;
        EXPECT_EQ(timesOf("missing", changedFile).size(), damaged ? 1 : 0) << bones;
    }
    // Slots and bones are named apart, so a slot may be called arm like the bone. The first pair
    // is written out because the list's element type is deduced from it; the braced ones then
    // convert to it.
    for (const auto& [slot, damaged] : {std::pair("hand", true), {"arm", false}, {"Hand", false}}) {
        const std::string changedFile = changed(".json", R"("spare hand")", fmt::format("\"{}\"", slot));
        if (damaged) mayBeMissing.insert(changedFile);
        EXPECT_EQ(SkeletonData::load(changedFile, name + ".atlas")->slots.empty(), damaged) << slot;
        EXPECT_EQ(timesOf("missing", changedFile).size(), damaged ? 1 : 0) << slot;
    }
}

TEST_F(Skeletons, AMillionBonesLoadInTimeThatGrowsWithTheFile) {
    // As many bones as a skeleton's file may hold: read in a second or so, where a search of the names so far for each
    // new one takes far longer than any test may.
    constexpr int kBones = 1'000'000;
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    const auto nameOf = [&](int number) {
        std::string text;
        // Writes the number in base 36 with the lowest digit first, so 37 becomes 1100. Four
        // digits give 36^4 = 1,679,616 names, enough for a million bones without a repeat.
        for (int i = 0; i < 4; ++i, number /= static_cast<int>(kDigits.size()))
            text += kDigits[number % kDigits.size()];
        return text;
    };
    std::string bones;
    // One entry with its four-letter name and its comma is exactly 16 characters.
    bones.reserve(kBones * 16);
    for (int i = 0; i < kBones; ++i) bones += fmt::format(R"({{"name":"{}"}},)", nameOf(i));
    const std::string last = nameOf(kBones - 1);
    // JSON allows no comma after the last element.
    bones.pop_back();
    const std::string many = file("many.json", fmt::format(R"({{"bones":[{}],
        "slots": [{{"name": "hand", "bone": "{}"}}],
        "animations": [{{"name": "Wave", "duration": 1, "bones": {{"{}": {{"rotation": [[0, 0], [1, 90]]}}}},
                         "slots": {{"hand": {{"color": [[0, 1, 1, 1, 1]]}}}}}}]}})",
                                                           bones, last, last));
    ASSERT_LE(readFile(many).value().size(), kSkeletonFile.most);

    const auto loaded = SkeletonData::load(many, name + ".atlas");
    ASSERT_EQ(loaded->bones.size(), kBones);
    // The slot and the timeline both name the last bone, the one that a search from the front
    // would reach last.
    EXPECT_EQ(loaded->slots.at(0).bone, kBones - 1);
    EXPECT_EQ(loaded->findAnimation("Wave")->timelines.at(0).target, kBones - 1);
}

TEST_F(Skeletons, RegionsAreClippedToTheirPictureWithALogLine) {
    const Vec2 picture{40, 20};
    // Each region is left, top, width and height, followed by what remains of it inside a picture
    // of 40 by 20. One that starts at 30 with a width of 16 keeps 10, one that starts at -4 loses
    // 4, and a negative width becomes 0.
    const std::vector<std::pair<std::string, glm::vec4>> cases = {
        {"[2, 2, 16, 16]", {2, 2, 16, 16}}, {"[30, 2, 16, 16]", {30, 2, 10, 16}}, {"[-4, -6, 16, 16]", {0, 0, 12, 10}},
        {"[2, 2, -16, 16]", {2, 2, 0, 16}}, {"[50, 2, 16, 16]", {40, 2, 0, 16}},  {"[2, 30, 16, 16]", {2, 20, 16, 0}},
    };
    for (const auto& [region, clipped] : cases) {
        const std::string atlas = changed(".atlas", "[2, 2, 16, 16]", region);
        const auto loaded = SkeletonData::load(name + ".json", atlas);
        ASSERT_EQ(loaded->pictures.size(), 1) << region;
        const SkeletonData::Picture& glove = loaded->pictures[0];
        const Vec2 size{clipped[2], clipped[3]};
        // The atlas counts y from the top, the part from the bottom and in fractions of the
        // picture. For 30, 2, 10, 16 the origin is (30, 20 - 2 - 16) / (40, 20) = (0.75, 0.1).
        EXPECT_EQ(glove.part.origin, Vec2(clipped.x, picture.y - clipped.y - size.y) / picture) << region;
        EXPECT_EQ(glove.part.size, size / picture) << region;
        const bool whole = clipped == glm::vec4(2, 2, 16, 16);
        EXPECT_EQ(logged(atlas), !whole) << region;
        // Clipping does not change the size at which the picture is drawn, unless nothing is left
        // of it.
        EXPECT_EQ(glove.size, glove.part.empty() ? Vec2(0) : Vec2(10, 20)) << region;
    }
}

} // namespace
} // namespace kelmorath
