/*
 * Tests the toolkit's helpers: the skeleton cache, the playing of animations, bone sprites, masks,
 * menus, texts in several languages, labels and hit tests. Assets are mostly written by the test
 * itself, so that it can remove, rename or change them between two calls and see whether a helper
 * reads again or uses what it holds. The log, store and missing-asset events show what a helper
 * did. A test that makes an asset go missing must name it in `mayBeMissing` before it ends, as the
 * check of the events at its end fails otherwise.
 */
#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/files/store.h"
#include "support/stage_test.h"
#include "toolkit/bone_sprite.h"
#include "toolkit/helpers.h"
#include "toolkit/mask_node.h"
#include "toolkit/skeleton_cache.h"
#include "toolkit/touch_began_menu.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

namespace kelmorath {
namespace {

using Helpers = StageTest;

TEST_F(Helpers, TheSkeletonCacheReadsFilesOnceAndRecordsItself) {
    const auto name = skeleton("arm");
    const auto* first = &createSkeletonAnimation(stage, name, 1, {}, 0)->data();
    // With the JSON file gone, the second figure can only come from the cache. The equal addresses
    // show that both share one set of data, whatever their scale.
    std::filesystem::remove(name + ".json");
    EXPECT_EQ(&createSkeletonAnimation(stage, name, 2, {}, 0)->data(), first);
    EXPECT_THAT(namesOf("log"),
                testing::ElementsAre("1 Created From File index", name + ".atlas Created From Cache Animations "));
    EXPECT_TRUE(store().getBool("SpineDataFlag_" + name + ".atlas"));
    EXPECT_EQ(store().getString("1000"), name + ".atlas");
    // The index has moved on to 2 after one load. The second figure came from the cache and did
    // not raise it.
    EXPECT_EQ(store().getInt("SpineIndex"), 2);

    forgetEvents();
    resetSkeletonCache();
    EXPECT_THAT(namesOf("store"), testing::ElementsAre("SpineDataFlag_" + name + ".atlas", "SpineDataFlag_",
                                                       "SpineIndex", "IsAppOpenFirsTime_Spine", "SpineResetData"));
    EXPECT_FALSE(store().getBool("SpineDataFlag_" + name + ".atlas"));
}

TEST_F(Helpers, TheSkeletonCacheKeepsNoneWhosePictureWasMissing) {
    const auto name = skeleton("arm");
    const std::string image = name + ".png";
    mayBeMissing = {image};
    std::filesystem::rename(image, image + ".away");
    createSkeletonAnimation(stage, name, 1, {}, 0);
    std::filesystem::rename(image + ".away", image);
    // The picture is back, so this figure must be loaded anew. Its part of the picture has to
    // equal that of a skeleton loaded without the cache.
    const Rect late = createSkeletonAnimation(stage, name, 1, {}, 0)->data().pictures.at(0).part;
    const Rect whole = SkeletonData::load(name + ".json", name + ".atlas")->pictures.at(0).part;
    EXPECT_EQ(late.origin, whole.origin);
    EXPECT_EQ(late.size, whole.size);
}

TEST_F(Helpers, TheSkeletonCacheDoesNotTrustWhatAKilledRunLeftInTheStore) {
    // These entries claim that view-11 is already cached, though this test has not loaded it. It
    // must still come from its own file.
    store().set("SpineDataFlag_view-11.atlas", true);
    store().set("SpineDataIndexNumber_view-11.atlas", 1);
    store().set("SpineResetData", 2'000'000'000);
    resetSkeletonCache();
    createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    EXPECT_EQ(createSkeletonAnimation(stage, "view-11", 1, {}, 0)->data().file, "view-11.json");
}

TEST_F(Helpers, SlotsAndAnimationsAreFoundByName) {
    Skeleton* figure = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    HideSlot(figure, "no such slot");
    // The part "hand" is in both slot names and hides both. ShowSlot wants the whole name, so
    // "spare hand" stays hidden.
    HideSlotSubStr(figure, "hand");
    ShowSlot(figure, "hand");
    EXPECT_EQ(figure->findSlot("hand")->color.a, 1);
    EXPECT_EQ(figure->findSlot("spare hand")->color.a, 0);
    EXPECT_TRUE(logged("Hidden 1"));
    EXPECT_EQ(GetAnimationDuration(figure, "Raise"), 1);
    // Names are matched with their case, and an unknown animation lasts 0.
    EXPECT_EQ(GetAnimationDuration(figure, "raise"), 0);
    PrintAllBonesPosition(figure);
    EXPECT_TRUE(logged("X:100.000000,Y:0.000000"));

    std::set<std::string> picked;
    // If both are equally likely, the chance that 30 picks miss one of them is 2 / 2^30, about two
    // in a billion. "Idle" and "Raise" must not turn up.
    for (int i = 0; i < 30; ++i) picked.insert(GetRandomTapAnimation(figure));
    EXPECT_THAT(picked, testing::UnorderedElementsAre("Tap_1", "TAP2"));
}

TEST_F(Helpers, AnAnimationPlaysItsTimesAndThenLoopsTheOtherOrLeavesTheTrack) {
    Skeleton* figure = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    Skeleton* alone = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    figure->setAnimation(1, "TAP2", Loop::Yes);
    playThenLoop(figure, 1, "Raise", 2, "Tap_1");
    playThenLoop(alone, 1, "Raise", 1, "");
    // At 1.5 s the figure is in its second "Raise". The other has played its only one, and with no
    // name to loop its track is empty.
    wait(1.5);
    EXPECT_EQ(figure->current(1)->name, "Raise");
    EXPECT_EQ(alone->current(1), std::nullopt);
    wait(3);
    // "Raise" ended at 2 s, so "Tap_1" is looping at 4.5 s with nothing queued behind it.
    EXPECT_EQ(figure->current(1)->name, "Tap_1");
    EXPECT_FALSE(figure->current(1)->hasNext);
}

TEST_F(Helpers, ShuffledIdlesWaitForTheQueueAndReachTheTwinInStep) {
    Skeleton* figure = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    Skeleton* twin = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    constexpr const char* kFirsts[] = {"Raise"};
    const auto playing = [](const Skeleton* one) { return std::string(one->current(1)->name); };

    shuffleIdle(figure, kFirsts, {"Tap_1", "TAP2"}, twin);
    // The first call's animations are still waiting, so this one must add nothing. They play for 1
    // s each: "Raise", "Tap_1" from 1 s, "TAP2" from 2 s. At 2.5 s a second round would show as a
    // next entry.
    shuffleIdle(figure, kFirsts, {"Tap_1", "TAP2"}, twin);
    wait(1.5);
    EXPECT_EQ(playing(figure), "Tap_1");
    EXPECT_EQ(playing(twin), "Tap_1");
    wait(1);
    EXPECT_EQ(playing(figure), "TAP2");
    EXPECT_FALSE(figure->current(1)->hasNext);

    // The queue is empty now, so this call counts, but "TAP2" plays to its end at 3 s first. The
    // twin is not passed this time and its track runs out.
    shuffleIdle(figure, kFirsts, {"Idle"});
    wait(1);
    EXPECT_EQ(playing(figure), "Raise");
    EXPECT_TRUE(figure->current(1)->hasNext);
    EXPECT_EQ(twin->current(1), std::nullopt);
}

TEST_F(Helpers, ABoneSpriteFollowsItsBoneAndIgnoresAnUnknownOne) {
    Skeleton* figure = createSkeletonAnimation(stage, skeleton("arm"), 1, {200, 200}, 0);
    BoneSprite* follower = BoneSprite::create("Level.png", figure);
    BoneSprite* lost = BoneSprite::create("Level.png", {{0, 0}, {8, 9}}, figure);
    follower->AttachBone(std::string("wri") + "st", 10, 0);
    lost->AttachBone("tail", 10, 0);
    figure->setAnimation(0, "Tap_1");
    wait(1);
    // The position is in the figure's own space, so its place at 200, 200 does not count. The
    // wrist is at x 100 and the offset adds 10, not stretched by the bone's scale. "Tap_1" has
    // lifted the arm by 60.
    EXPECT_EQ(follower->position(), Vec2(110, 60));
    // The bone's scale of 2 along x comes out along the sprite's y.
    EXPECT_EQ(follower->scale(), Vec2(1, 2));
    EXPECT_EQ(lost->position(), Vec2(0, 0));
    EXPECT_EQ(lost->size(), Vec2(8, 9));

    mayBeMissing = {"absent.png"};
    EXPECT_EQ(BoneSprite::create("absent.png", figure), nullptr);
    // The sprite that could not be made has left no child behind: only the follower and the lost
    // one are there.
    EXPECT_EQ(figure->children().size(), 2);
}

TEST_F(Helpers, AMaskCutsItsShapeOutAndKeepsWhatItAlreadyHolds) {
    addBlock(stage, kBlue, {100, 100}, -1, {300, 300});
    Sprite* object = addBlock(stage, kRed, {100, 100});
    Sprite* hole = addBlock(stage, kWhite, {70, 100}, 0, {20, 20});
    const auto masked = MaskNode::createMaskForObject(object, hole);
    stage->addChild(masked);
    // The stage lets go of both nodes here, yet they are used again below, so the mask has to keep
    // them alive. The step gives the engine a frame in which to free what nobody holds.
    object->removeFromParent();
    hole->removeFromParent();
    step();
    masked->setObject(object);
    masked->setMask(hole);

    masked->mask();
    // The hole is 20 wide, so it first covers x 60 to 80 and now 120 to 140, both within the
    // object's 50 to 150. After the redraw both places show the blue block behind.
    hole->setX(130);
    masked->reDrawMask();
    EXPECT_EQ(pixelAt(70, 100), kBlue);
    EXPECT_EQ(pixelAt(100, 100), kRed);
    EXPECT_EQ(pixelAt(130, 100), kBlue);
    masked->maskWithoutClear();
    // The object's red is back at the first hole, which the mask has left.
    EXPECT_EQ(pixelAt(70, 100), kRed);
}

TEST_F(Helpers, ATouchBeganMenuWantsExactlyTheSameXAndSwallowsNothing) {
    // The comma operator notes the touch and then returns true, which claims it.
    stage->listen({.onTouchBegan = [this](const Touch&) { return trace += 'l', true; }});
    TouchBeganMenu::btnAdd(stage, {300, 300},
                           {makeNode<MenuItem>("Level.png", "Level.png", [this](MenuItem&) { trace += '!'; })});
    // This touch ends 20 higher at the same x and counts as a tap, while the next is off by only
    // 0.5 in x and does not. The listener notes both, as the menu lets touches through.
    drag({{300, 300}, {300, 320}});
    drag({{300, 300}, {300.5, 300}});
    EXPECT_EQ(trace, "l!l");
}

TEST_F(Helpers, ATextThatIsMissingTooShortOrTooLongIsEmptyAndReported) {
    std::string languages;
    // Entry i reads "hello i", so the text that comes back tells which entry was taken.
    for (int i = 0; i <= 10; ++i) languages += getFormatedString("<string>hello %d</string>", i);
    const auto inEveryLanguage = [](const std::string& text) {
        std::string languages;
        for (int i = 0; i <= 10; ++i) languages += "<string>" + text + "</string>";
        return "<array>" + languages + "</array>";
    };
    // A text of exactly the limit is still read. One byte more makes it empty and logs the limit.
    const std::string longest(kLongestText, 'x');
    file("MultiLanguage.plist", "<plist><dict><key>whole</key><array>" + languages +
                                    "</array><key>short</key><array><string>x</string></array><key>longest</key>" +
                                    inEveryLanguage(longest) + "<key>long</key>" + inEveryLanguage(longest + "x") +
                                    "</dict></plist>");
    assets().setSearchPath(writableFolder());
    mayBeMissing = {"MultiLanguage.plist: short", "MultiLanguage.plist: absent", "MultiLanguage.plist: long"};

    // Language 3 is not kept: the lookup sets it to 10 and takes entry 10. The key "short" has a
    // single entry and so has none for it.
    LanguageID = 3;
    EXPECT_EQ(QevMultiLanguageString("whole"), "hello 10");
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(QevMultiLanguageString("longest"), longest);
    EXPECT_EQ(QevMultiLanguageString("short") + QevMultiLanguageString("absent") + QevMultiLanguageString("long"), "");
    EXPECT_EQ(namesOf("missing").size(), 3);
    EXPECT_TRUE(logged(fmt::format("\"MultiLanguage.plist: long\": longer than {} bytes", kLongestText)));
}

TEST_F(Helpers, TheTextsAreReadOnceAndAgainOnlyWhenTheirFileMayHaveChanged) {
    const std::string name = "MultiLanguage.plist";
    const auto texts = [&](const std::string& text) {
        std::string languages;
        for (int i = 0; i <= kGameLanguage; ++i) languages += "<string>" + text + "</string>";
        file(name, "<plist><dict><key>greeting</key><array>" + languages + "</array></dict></plist>");
    };
    texts("hello");
    assets().setSearchPath(writableFolder());
    Opens opens(writableFolder());
    const auto readsAs = [&](const std::string& text) {
        int times = 0;
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(QevMultiLanguageString("greeting"), text);
            // Asked after every lookup, so that two opens in a row are not folded into one event.
            times += opens.of(name);
        }
        return times;
    };

    EXPECT_EQ(readsAs("hello"), 1);
    texts("hello again");
    EXPECT_EQ(readsAs("hello again"), 1);
    // Of the same size, and put in its place as a new file.
    texts("hullo again");
    EXPECT_EQ(readsAs("hullo again"), 1);
    // Of the same size, written in place with its times put back, as `cp -p` or `touch -r` leave it.
    {
        struct stat before {};
        ASSERT_EQ(stat(writablePath(name).c_str(), &before), 0);
        std::string changed = readFile(writablePath(name)).value();
        // Both words have five letters, so the file keeps its size.
        for (auto at = changed.find("hullo"); at != std::string::npos; at = changed.find("hullo", at))
            changed[at + 1] = 'a';
        // Opening for both reading and writing does not cut the file to nothing, and the same
        // inode is written over.
        std::ofstream(writablePath(name), std::ios::binary | std::ios::in | std::ios::out) << changed;
        // Drops the opens that the test itself has just caused, which would otherwise count as the
        // helper's.
        opens.of(name);
        const std::array<timespec, 2> times = {before.st_atim, before.st_mtim};
        // Putting these times back still moves the inode's change time, which a program cannot set
        // this way.
        ASSERT_EQ(utimensat(AT_FDCWD, writablePath(name).c_str(), times.data(), 0), 0);
        struct stat after {};
        ASSERT_EQ(stat(writablePath(name).c_str(), &after), 0);
        // Makes sure that inode, size and modification time really are as before, so that none of
        // them can give the change away.
        ASSERT_EQ(std::tuple(after.st_ino, after.st_size, after.st_mtim.tv_sec, after.st_mtim.tv_nsec),
                  std::tuple(before.st_ino, before.st_size, before.st_mtim.tv_sec, before.st_mtim.tv_nsec));
    }
    EXPECT_EQ(readsAs("hallo again"), 1);
    mayBeMissing = {name, name + ": greeting"};
    std::filesystem::rename(writablePath(name), writablePath(name + ".away"));
    // A hundred lookups without the file give empty texts and a single report of it.
    EXPECT_EQ(readsAs(""), 0);
    EXPECT_EQ(timesOf("missing", name).size(), 1);
    std::filesystem::rename(writablePath(name + ".away"), writablePath(name));
    // The same file is back under its name, and is read once more rather than taken as still
    // missing.
    EXPECT_EQ(readsAs("hallo again"), 1);
}

TEST_F(Helpers, ATextOfAnotherKindIsReportedOnceByKeyAndReadsAsMissing) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"huge", "<integer>99999999999999999999</integer>"},
        {"small", "<integer>7</integer>"},
        {"real", "<real>1e39</real>"},
        {"yes", "<true/>"},
        {"dictionary", "<dict/>"},
        {"list", "<array><string>inner</string></array>"},
        {"date", "<date>2020-01-01T00:00:00Z</date>"},
        {"data", "<data>aGVsbG8=</data>"},
    };
    std::string others;
    // Ten strings fill entries 0 to 9, so the value under test is entry 10, the one that is looked
    // up.
    for (int i = 0; i < 10; ++i) others += "<string>other</string>";
    std::string xml = "<plist><dict><key>text</key><array>" + others + "<string>42</string></array>";
    for (const auto& [key, value] : entries) xml += "<key>" + key + "</key><array>" + others + value + "</array>";
    file("MultiLanguage.plist", xml + "</dict></plist>");
    assets().setSearchPath(writableFolder());

    for (const auto& [key, value] : entries) {
        mayBeMissing.insert("MultiLanguage.plist: " + key);
        // Two lookups of each key, but one report.
        EXPECT_EQ(QevMultiLanguageString(key) + QevMultiLanguageString(key), "") << value;
        EXPECT_EQ(timesOf("missing", "MultiLanguage.plist: " + key).size(), 1) << value;
    }
    // A number written as a string is a text like any other.
    EXPECT_EQ(QevMultiLanguageString("text"), "42");
}

TEST_F(Helpers, ALabelTakesItsColourTagAndPlace) {
    Label* label = createLabel(stage, "Hello", "cute2.ttf", {300, 200}, 30, kRed, 7);
    Label* system = createLabelSystem(stage, "Hello", "Arial", {300, 400}, 30, kBlue, 8);
    EXPECT_EQ(std::tuple(label->color(), label->tag(), label->z()), std::tuple(kRed, 7, 1));
    EXPECT_EQ(std::tuple(system->color(), system->tag(), system->z()), std::tuple(kBlue, 8, 1));
    EXPECT_EQ(label->anchor(), Vec2(0.5, 0.7));
    EXPECT_EQ(label->position(), Vec2(300, 200));
}

TEST_F(Helpers, TheLoadingOverlayComesAndGoesInEachLanguage) {
    // Whatever the language, the overlay adds three children and removes all of them.
    for (const int language : {10, 13, 15, 19}) {
        LanguageID = language;
        AddLoadingScreen(stage);
        EXPECT_EQ(stage->children().size(), 3);
        RemoveLoadingScreen(stage);
        EXPECT_THAT(stage->children(), testing::IsEmpty());
    }
}

TEST_F(Helpers, IntersectionTakesTheUnscaledSizeInAnotherSpace) {
    Node* holder = stage->add<Node>();
    holder->setPosition({500, 0});
    Sprite* block = addBlock(holder, kRed, {100, 100});
    block->setScale(2);
    // In the holder's own space the scale counts: the block reaches from 0 to 200, so 190 is
    // inside.
    EXPECT_TRUE(isObjectIntersect({190, 100}, block, holder));
    // Seen from the stage, the centre is at 500 + 100 = 600 and the unscaled width of 100 gives
    // 550 to 650. So 640 is inside and 690 is not, though the block is drawn as far as 700.
    EXPECT_TRUE(isObjectIntersect({640, 100}, block, stage));
    EXPECT_FALSE(isObjectIntersect({690, 100}, block, stage));
}

} // namespace
} // namespace kelmorath
