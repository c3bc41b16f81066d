/*
 * Exercises both directions of the bridge to the platform. Incoming callbacks are stored for the
 * frame loop and take effect at the next step, and outgoing sharing is checked through the order
 * of the recorded requests. Saving a picture and asking for it to be shared are separate moments,
 * so the tests step between them.
 */
#include "bridge/callbacks.h"
#include "bridge/demo_class.h"
#include "engine/files/assets.h"
#include "engine/files/store.h"
#include "support/stage_test.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;

using Bridge = StageTest;

TEST_F(Bridge, CallbacksLandOnTheFrameLoopAndReplaceWhatWasThere) {
    callbacks::getMoreAppImgPath({"a", "b"}, {"u"});
    callbacks::getMoreAppImgPath({"c"}, {});
    callbacks::getMoreAppExtras({5, 7});
    callbacks::ScaleMyView("41px");
    callbacks::getMountFilePath("/x/y");
    callbacks::isAdColonyAdAvailable();
    // Still the old value, because no frame has run since the callback.
    EXPECT_EQ(ScalePixels, 100);
    step();
    EXPECT_THAT(MoreAppImgPath, ElementsAre("c"));
    EXPECT_THAT(MoreAppImgUrl, testing::IsEmpty());
    // Two values replace the first two rates and leave the third at 3. The empty list further down
    // changes none.
    EXPECT_EQ(std::tuple(MoreInterstitialDisplayRate, MoreInterstitialRefreshRate, MoreBTNRefreshRate),
              std::tuple(5, 7, 3));
    // The result is one more than the number in the text: 41 gives 42, and a text without digits
    // counts as 0 and gives 1.
    EXPECT_EQ(ScalePixels, 42);
    EXPECT_EQ(assets().searchPath(), "/x/y/Qev");
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());

    callbacks::ScaleMyView("px");
    callbacks::getMoreAppExtras({});
    step();
    EXPECT_EQ(ScalePixels, 1);
    EXPECT_EQ(MoreInterstitialDisplayRate, 5);
}

TEST_F(Bridge, SharingSavesTheSceneAtFullHeightAndBringsTheButtonBack) {
    addBlock(stage, kRed, {50, 50});
    Scene* scene = director().runningScene();
    scene->setScaleY(0.8);
    demoClass::Open_Share_Sheet();
    // Sharing takes the picture at full height, but the scene must have its own scale of 0.8 back
    // as soon as the call returns.
    EXPECT_EQ(scene->scale().y, 0.8F);
    EXPECT_THAT(namesOf("request"), ElementsAre("hideMore")) << "not before the file is written";
    step();
    EXPECT_EQ(events.back().argument, "Image_Save.png");
    EXPECT_EQ(Image::decode(readFile(writablePath("Image_Save.png")).value())->at(5, 5), kRed);
    wait(2);
    EXPECT_THAT(namesOf("request"), ElementsAre("hideMore", "SaveImageAndroidJNI", "showMore"));
}

TEST_F(Bridge, APictureThatCannotBeSavedIsNotShared) {
    // A directory with the picture's name makes the write fail. The share request must then be
    // left out, while the hidden button still has to come back.
    std::filesystem::create_directory(writablePath("Image_Save.png"));
    demoClass::Open_Share_Sheet();
    wait(2);
    EXPECT_TRUE(logged("cannot write"));
    EXPECT_THAT(namesOf("request"), ElementsAre("hideMore", "showMore"));
}

} // namespace
} // namespace kelmorath
