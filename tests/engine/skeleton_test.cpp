#include "engine/skeleton/skeleton.h"
#include "support/stage_test.h"

namespace kelmorath {
namespace {

struct Skeletons : StageTest {
    Skeletons() { figure->setPosition({200, 200}); }

    std::string name = skeleton("arm");
    std::shared_ptr<const SkeletonData> data = SkeletonData::load(name + ".json", name + ".atlas");
    Skeleton* figure = stage->add<Skeleton>(0, data);
};

TEST_F(Skeletons, AreDrawnAndBoxedAsPosedAndKeepTheLastPose) {
    EXPECT_EQ(pixelAt(300, 200), kRed);
    EXPECT_EQ(figure->boundingBox().origin, Vec2(290, 190));
    figure->setAnimation(1, "Raise");
    wait(2);
    EXPECT_FALSE(figure->current(1));
    EXPECT_EQ(pixelAt(200, 300), kRed);
    EXPECT_TRUE(figure->boundingBox().contains({200, 300}));
    EXPECT_FALSE(figure->boundingBox().contains({300, 200}));

    figure->setScaleY(-1);
    figure->setOpacity(128);
    EXPECT_EQ(pixelAt(200, 100), (Color{128, 0, 0}));
}

TEST_F(Skeletons, QueueBehindTheCurrentPassAndSettingDropsTheQueue) {
    figure->addAnimation(0, "Idle", Loop::Yes);
    wait(2.5);
    EXPECT_FALSE(figure->current(0)->hasNext);
    figure->addAnimation(0, "Raise");
    figure->addAnimation(0, "Tap_1");
    wait(0.4);
    EXPECT_EQ(figure->current(0)->name, "Idle");
    wait(0.6);
    EXPECT_EQ(figure->current(0)->name, "Raise");
    EXPECT_TRUE(figure->current(0)->hasNext);
    EXPECT_NEAR(figure->findBone("arm")->pose.rotation, 45, 0.1);

    figure->setAnimation(0, "Idle");
    figure->setTimeScale(2);
    wait(0.5);
    EXPECT_FALSE(figure->current(0));
}

TEST_F(Skeletons, WhatIsSetByHandIsTheInstancesAndLastsUntilItIsKeyed) {
    figure->findSlot("hand")->color.a = 0;
    figure->findBone("arm")->pose.position.y = 7;
    figure->setAnimation(0, "Raise");
    wait(0.5);
    EXPECT_EQ(figure->findSlot("hand")->color.a, 0);
    EXPECT_EQ(figure->findBone("arm")->pose.position.y, 7);
    EXPECT_EQ(stage->add<Skeleton>(0, data)->findSlot("hand")->color.a, 1);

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
    addBlock(figure, kBlue, {0, 0}, 0, {10, 10});
    EXPECT_EQ(pixelAt(200, 200), kBlue);
}

TEST_F(Skeletons, AnUnknownAnimationIsAMissingAsset) {
    mayBeMissing = {name + ".json: raise"};
    figure->setAnimation(0, "Idle");
    figure->setAnimation(0, "raise");
    EXPECT_EQ(namesOf("missing").size(), 1);
    EXPECT_EQ(figure->animation(), "Idle");
}

} // namespace
} // namespace kelmorath
