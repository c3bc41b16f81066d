/*
 * Plays the toolkit's ready-made effects, custom actions and hint overlays on an empty stage, and
 * checks scale, place and visibility at chosen moments. Each test starts an effect, steps the game
 * with `wait`, and looks at the nodes between waits. The waits add up, so a moment in a test is
 * the sum of those before it. Most checks sit a little before or after a change is due.
 */
#include "support/stage_test.h"
#include "toolkit/helpers.h"
#include "toolkit/jelly_effects.h"

#include <algorithm>

namespace kelmorath {
namespace {

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.01;
}

struct Effects : StageTest {
    // The base class is constructed first, so `stage` is already set here.
    Sprite* block = addBlock(stage, kRed, {100, 100});
};

TEST_F(Effects, ATapEndsAtScaleOne) {
    block->setScale(2);
    TapEffect(block);
    wait(0.4);
    EXPECT_EQ(block->scale(), Vec2(1, 1));
    EXPECT_FALSE(block->isBusy());
}

TEST_F(Effects, ADelayedPulseKeepsTheNodesScaleAndYieldsOnlyToAPlainOne) {
    block->setScale(0.8, 0.6);
    ScaleInOutEffect(block, 0.5);
    wait(2);
    // The pulse adds 0.1 to each axis of the scale it found: 0.8 and 0.6 become 0.9 and 0.7.
    EXPECT_THAT(block->scale(), IsNear(0.9, 0.7));
    // A second delayed pulse joins the first, which gives two actions. Further down, a delayed
    // pulse that follows a plain one is dropped, and the count stays at one.
    ScaleInOutEffect(block, 0.5);
    EXPECT_EQ(block->actionCount(), 2);

    block->stopActions();
    ScaleInOutEffect(block);
    ScaleInOutEffect(block, 2);
    EXPECT_EQ(block->actionCount(), 1);
}

TEST_F(Effects, AToolIsParkedBeforeItsTwinShows) {
    Sprite* twin = addBlock(stage, kRed, {});
    twin->setVisible(false);
    ToolBackToPositionEffect(block, twin, {300, 300}, 0.5);
    // After 1.4 s the tool is almost at its place and the twin still hidden. By 1.5 s they have
    // changed over.
    wait(1.4);
    EXPECT_LT(glm::distance(block->position(), Vec2(300, 300)), 10);
    EXPECT_FALSE(twin->isVisible());
    wait(0.1);
    EXPECT_FALSE(canBeSeen(*block));
    EXPECT_TRUE(twin->isVisible());
}

TEST_F(Effects, EachJellyHasItsShapeAtItsMoment) {
    using Jelly = JellyEffects;
    const struct {
        void (*effect)(Node*, Seconds, Seconds);
        Seconds moment;
        Vec2 scale;
        bool endless;
    } cases[] = {
        {Jelly::BouncingJelly_Square, 0.8, {1.2, 0.9}},      {Jelly::BouncingJelly_Circle, 1.1, {0.85, 1}},
        {Jelly::SmartJelly_Square, 0.5, {1, 0.4}},           {Jelly::SmartJelly_Circle, 0.5, {1, 0.4}},
        {Jelly::SmartJelly_Circle_inner, 0.5, {1, 0.4}},     {Jelly::SimpleJelly, 0.6, {1, 1.2}},
        {Jelly::ShakingJelly_Square, 0.3, {1.2, 1.2}},       {Jelly::ShakingJelly_Circle, 0.9, {1.2, 1}},
        {Jelly::Jumping_Circle, 1.1, {1.1, 1}, true},        {Jelly::Indication_Square, 0.8, {1.05, 1.05}, true},
        {Jelly::Indication_Circle, 1.9, {1.05, 1.05}, true}, {Jelly::Indication_Circle_inner, 1.1, {2, 2}, true},
    };
    for (const auto& each : cases) {
        // The difference of the pointers is the row's index in the table, which tells a failure's
        // case.
        SCOPED_TRACE(&each - cases);
        Node* node = stage->add<Node>();
        each.effect(node, 0.3, 0.5);
        wait(each.moment);
        EXPECT_THAT(node->scale(), IsNear(each.scale.x, each.scale.y));
        wait(5);
        EXPECT_EQ(node->isBusy(), each.endless);
        // An endless effect may be anywhere in its cycle by now, so only the others must be back
        // at scale one.
        EXPECT_TRUE(each.endless || node->scale() == Vec2(1, 1));
    }
}

TEST_F(Effects, CustomActionsActWhenTheSequenceReachesThem) {
    const auto first = picture("1.png", {10, 10}, kRed);
    const auto second = picture("2.png", {20, 20}, kRed);
    Skeleton* figure = createSkeletonAnimation(stage, skeleton("arm"), 1, {}, 0);
    // The first picture change takes 0.1 s, so nothing has happened at 0.05 s, and at 0.15 s all
    // up to the last picture change has. The name put together from two pieces is a temporary that
    // is gone before its action runs, so the action has to hold a copy.
    block->run(sequence(ImageChangeAction::create(first, 0.1), TagChangeAction::create(10),
                        LocalZOrderAction::create(-3), GlobalZOrderAction::create(5),
                        SetAnimationAction::create(figure, std::string("Rai") + "se", Loop::No),
                        AddAnimationAction::create(figure, "Idle", Loop::Yes), ImageChangeAction::create(second, 0.5)));
    wait(0.05);
    EXPECT_EQ(block->tag(), kNoTag);
    wait(0.1);
    EXPECT_EQ(block->picture(), first);
    EXPECT_EQ(std::tuple(block->tag(), block->z(), block->globalZ()), std::tuple(10, -3, 5.F));
    EXPECT_TRUE(CompareRunningAnimation(figure, "Raise"));

    // This comes before the second picture is due, so the block keeps the first. The figure's
    // animations are not the block's actions and go on: "Raise" ends after its 1 s and "Idle"
    // follows.
    block->stopActions();
    wait(2);
    EXPECT_EQ(block->picture(), first);
    EXPECT_TRUE(CompareRunningAnimation(figure, "Idle"));

    // The main screen frees a busy button with the largest unsigned number.
    block->run(TagChangeAction::create(4294967295U));
    step();
    // As a signed 32-bit tag, 4294967295 is -1.
    EXPECT_EQ(block->tag(), -1);
}

struct Hints : StageTest {
    HintAnimation* hints = stage->add<HintAnimation>();
};

TEST_F(Hints, EachOverlayHasASceneOfItsOwn) {
    const auto hintScene = HintAnimation::scene();
    const auto* own = dynamic_cast<HintAnimation*>(hintScene->layer());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->hand->position(), Vec2(1000000, 1000000));
    EXPECT_EQ(own->arrow->position(), Vec2(10000, 10000));
    EXPECT_NE(dynamic_cast<ParticleSetup*>(ParticleSetup::scene()->layer()), nullptr);
}

TEST_F(Hints, TheHandSlidesVanishesAndIsParkedAfterItsLastPass) {
    hints->OneWayHintAnimation(0.5, {100, 100}, {300, 200}, 2, 1);
    wait(0.4);
    EXPECT_FALSE(canBeSeen(*hints->hand));
    wait(0.6);
    // The hand slows down as it goes: it has covered three quarters of the way here, 100 + 0.75 *
    // 200 = 250 and 100 + 0.75 * 100 = 150.
    EXPECT_THAT(hints->hand->position(), IsNear(250, 150));
    wait(0.6);
    EXPECT_FALSE(canBeSeen(*hints->hand));
    wait(0.6);
    EXPECT_TRUE(canBeSeen(*hints->hand));
    wait(0.7);
    EXPECT_EQ(hints->hand->position(), Vec2(10000, 10000));
}

TEST_F(Hints, AHandStoppedWhileHiddenShowsInTheNextHint) {
    hints->OneWayHintAnimation(0, {100, 100}, {300, 200}, kEndlessly, 1);
    // The first pass is over by now and has left the hand hidden, so the next hint must show it
    // again.
    wait(1.1);
    hints->HideHint();
    hints->OneWayHintAnimation(0, {100, 100}, {300, 200}, kEndlessly, 1);
    wait(0.1);
    EXPECT_TRUE(canBeSeen(*hints->hand));
}

TEST_F(Hints, TheSwingTurnsTheHandAndLeavesItsAnchor) {
    hints->OneWayHintAnimation2(0, {100, 100}, {200, 300}, {300, 100}, 1, 1);
    wait(1);
    EXPECT_EQ(hints->hand->position(), Vec2(300, 100));
    EXPECT_EQ(hints->hand->rotation(), -90);
    hints->BlinkHint({50, 50}, 2);
    wait(3);
    // The blink does not put back the anchor that the swing gave the hand.
    EXPECT_EQ(hints->hand->anchor(), Vec2(0.4, 1));
    EXPECT_EQ(hints->hand->opacity(), 0);
    EXPECT_FALSE(hints->hand->isBusy());
}

TEST_F(Hints, TheRingWaitsRestsBetweenPulsesAndAllAreHiddenTogether) {
    hints->RoundHint({200, 200}, 0.6);
    hints->ShowTapHintHand({300, 300}, 0, 0.6);
    hints->ShowArrowHint({400, 400}, 0, 0.5, HintAnimation::Right);
    hints->TwoWayHintAnimation(0.6, {1, 1}, {9, 9}, kEndlessly, 1);
    const auto seen = [&] { return std::ranges::count_if(hints->children(), [](Node* n) { return canBeSeen(*n); }); };
    wait(0.4);
    EXPECT_EQ(seen(), 0);
    wait(0.6);
    EXPECT_EQ(seen(), 4);
    // An arrow to the right stands 15 beyond the point asked for, while the direction -1 at the
    // end of this test leaves it on the point.
    EXPECT_EQ(hints->arrow->position(), Vec2(415, 400));
    wait(1);
    EXPECT_THAT(hints->roundIndicator->scale(), IsNear(0.8, 0.8));

    hints->HideHint();
    wait(1);
    EXPECT_EQ(seen(), 0);
    hints->ShowArrowHint({400, 400}, 0, 0, -1);
    wait(0.5);
    EXPECT_EQ(hints->arrow->position(), Vec2(400, 400));
}

} // namespace
} // namespace kelmorath
