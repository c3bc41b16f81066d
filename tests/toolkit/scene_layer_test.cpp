/*
 * Sends taps, key presses and waits to a small test layer and checks input, scene changes and the
 * stored scale. The fixture adds the layer to the stage, and the layer counts what reaches it, so
 * `hits` and `keys` tell which input came through.
 */
#include "engine/files/store.h"
#include "support/stage_test.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

struct Screen : SceneLayer {
    using SceneLayer::lockOpening;

    void init() override {
        squeezeWidth();
        Layer* panel = add<Layer>();
        panel->setPosition({0, -100});
        // On the screen this is {54, 608}: the panel takes 100 off y 708, and the squeeze brings x
        // from -60 to 54.
        button = createSprite(panel, "Level.png", {-60, 708});
    }

    bool onTouchesBegan(const Touch&) override { return hits += isHit(button), true; }
    void onKeyReleased(Key) override { ++keys; }

    Sprite* button = nullptr;
    int hits = 0;
    int keys = 0;
};

struct SceneFrame : StageTest {
    void tapButton() { tap({54, 608}); }

    Screen* screen = stage->add<Screen>();
};

TEST_F(SceneFrame, HitsThroughTheSqueezeAndSwitchesItsInput) {
    tapButton();
    tap({54, 708});
    back();
    screen->EnabledKeyBack();
    back();
    EXPECT_EQ(screen->hits, 1);
    EXPECT_EQ(screen->keys, 1);

    screen->TouchMethod(0.5);
    wait(0.3);
    screen->Touch_Method(0.5);
    wait(0.4);
    // It is 0.7 s since the first call but 0.4 s since the second, so input is still off.
    tapButton();
    EXPECT_EQ(screen->hits, 1) << "the wait counts from the second call";
    wait(0.1);
    tapButton();
    EXPECT_EQ(screen->hits, 2);
}

TEST_F(SceneFrame, AnOpeningLockEndsWhateverTheLayerCancels) {
    screen->lockOpening(1);
    // Neither cancelling the layer's schedules nor enabling input by hand may end the lock early,
    // or keep it from ending.
    screen->unscheduleAll();
    input().setEnabled(true);
    tapButton();
    wait(1);
    tapButton();
    EXPECT_EQ(screen->hits, 1);
}

TEST_F(SceneFrame, ASecondChangeBuildsNothingAndAsksForNoAd) {
    EXPECT_TRUE(screen->replaceScene(SceneId::WriteReview));
    // Drops what the accepted change recorded, so that the list below shows the refused ones
    // alone.
    forgetEvents();
    EXPECT_FALSE(screen->returnToChapterMap());
    EXPECT_FALSE(screen->replaceScene(SceneId::LevelScreen));
    EXPECT_FALSE(screen->pushScene(SceneId::LevelScreen));
    EXPECT_FALSE(screen->popScene());
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_TRUE(waitForScene("WriteReview"));
}

TEST_F(SceneFrame, EachArrivingSceneTakesTheStoredScale) {
    store().set("Scale_Ratio", 0.9F);
    Scene* leaving = director().runningScene();
    leaving->setScaleY(0.5);
    screen->pushScene(SceneId::WriteReview);
    step();
    EXPECT_EQ(leaving->scale().y, 1);
    EXPECT_EQ(director().runningScene()->scale().y, 0.9F);
}

} // namespace
} // namespace kelmorath
