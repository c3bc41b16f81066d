/*
 * Runs actions on nodes of a stage and checks what they leave behind as time passes in fixed
 * steps. wait() and step() move time on, and a test then reads the node itself or the trace, the
 * string to which note() adds its letter when called, so that the letters tell the order of the
 * callbacks.
 */
#include "engine/action/actions.h"
#include "engine/scene/progress_bar.h"
#include "support/stage_test.h"

namespace kelmorath {
namespace {

struct Actions : StageTest {
    Node* node = stage->add<Node>();
};

TEST_F(Actions, LandExactlyUnderEveryEase) {
    const std::function<Action(Action)> eases[] = {std::identity{},
                                                   easeBackIn,
                                                   easeBackOut,
                                                   easeSineOut,
                                                   easeBounceOut,
                                                   easeBounceInOut,
                                                   easeCircleInOut,
                                                   [](Action a) { return easeElasticIn(std::move(a), 0.2); },
                                                   [](Action a) { return easeElasticOut(std::move(a)); }};
    for (const auto& ease : eases) {
        node = stage->add<Node>();
        node->setPosition({0.1, 777.7});
        // 0.37 s is 22.2 steps, so the actions end inside a step, and the exact comparisons below
        // hold only if the last update lands on the end itself and not merely close to it.
        node->run(ease(
            parallel(moveTo(0.37, {33.3, 0.7}), scaleTo(0.37, 0.3, 1.7), rotateTo(0.37, -12.3), fadeTo(0.37, 254))));
        wait(0.2);
        EXPECT_NE(node->position(), Vec2(33.3, 0.7));
        wait(0.2);
        EXPECT_EQ(node->position(), Vec2(33.3, 0.7));
        EXPECT_EQ(node->scale(), Vec2(0.3, 1.7));
        EXPECT_EQ(node->rotation(), -12.3F);
        EXPECT_EQ(node->opacity(), 254);
        EXPECT_FALSE(node->isBusy());
    }
}

TEST_F(Actions, MovesAddUpButTheLaterScaleWins) {
    node->run(moveTo(1, {100, 0}));
    node->run(jumpBy(1, {0, 40}, 30, 1));
    node->run(scaleTo(1, 0));
    node->run(scaleTo(1, 3));
    wait(0.5);
    // Halfway the jump has risen 20 of its 40 and stands at its height of 30 above that: 50. Of
    // the scales the later alone counts, from 1 to 3 and so at 2.
    EXPECT_NEAR(node->y(), 50, 0.01);
    EXPECT_FLOAT_EQ(node->scale().x, 2);
    node->setX(node->x() + 1000);
    wait(0.5);
    EXPECT_NEAR(node->x(), 1100, 0.01);
    EXPECT_NEAR(node->y(), 40, 0.01);
}

TEST_F(Actions, ReadTheirStartWhenTheirTurnComes) {
    node->run(sequence(delay(1), scaleTo(1, 4)));
    node->run(rotateTo(1, 90));
    node->setScale(2);
    node->setRotation(80);
    wait(0.5);
    // An action on its own reads its start when it is run: the turn goes from 0 to 90 and
    // overrides the 80 set afterwards. The scale waits for its turn in the sequence and so starts
    // from 2.
    EXPECT_FLOAT_EQ(node->rotation(), 45);
    wait(1);
    EXPECT_FLOAT_EQ(node->scale().x, 3);
}

TEST_F(Actions, ASequenceCarriesLeftoverTimeAndSkipsNoChild) {
    node->run(
        sequence(moveBy(0.004, {1, 0}), call(note('a')), moveBy(0.004, {1, 0}), call(note('b')), moveBy(1, {60, 0})));
    step();
    EXPECT_EQ(trace, "ab");
    // The two short moves use 0.008 s of the step's 0.0167; the last gets the remaining 0.0087 s
    // and adds 0.52.
    EXPECT_NEAR(node->x(), 2 + 60 * (kStep - 0.008), 1e-4);
}

TEST_F(Actions, ADelayOfNothingEndsOnTheNextStep) {
    // A negative delay counts as none, yet even that waits for a step; b and c, asked for during
    // one, wait for the next.
    node->after(-1, [this] {
        trace += 'a';
        node->after(0, note('b'));
        stage->add<Node>()->after(0, note('c'));
    });
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(node->isBusy());
    step();
    EXPECT_EQ(trace, "a");
    step();
    EXPECT_EQ(trace, "abc");
}

TEST_F(Actions, AnEasedSequenceFiresEachCallbackOnceAndTheLastAtItsRealEnd) {
    for (const auto ease : {easeBackOut, easeBackIn, easeBounceInOut}) {
        trace.clear();
        // These eases run past an end or turn back on the way, so their progress can cross the
        // place of a callback more than once.
        node->run(ease(sequence(call(note('a')), delay(0.4), call(note('b')), moveBy(0.6, {9, 0}), call(note('c')))));
        wait(1 - kStep);
        EXPECT_EQ(trace, "ab");
        step();
        EXPECT_EQ(trace, "abc");
    }
}

TEST_F(Actions, RepeatsKeepExactTime) {
    int passes = 0;
    int endless = 0;
    node->run(repeat(4294967295U, sequence(call([] {}), delay(0.11), call([&] { ++passes; }))));
    node->run(sequence(delay(1), repeatForever(delay(0.25), call([&] { ++endless; }))));
    node->run(sequence(repeat(3, sequence(delay(0.1), call(note('a')))), repeat(2, call(note('b'))), call(note('c'))));
    wait(110);
    // 110 s hold 1000 passes of 0.11 s only if none is rounded to steps: at 6.6 steps each,
    // rounding up to 7 would give 942. The endless one has 109 s, or 436 times 0.25.
    EXPECT_EQ(passes, 1000);
    EXPECT_EQ(endless, 436);
    EXPECT_EQ(trace, "aaabbc");
}

TEST_F(Actions, ACallbackMayStopThemOrRemoveItsNode) {
    // stopActions ends the sequence it is called from and the after() below, so neither x nor y is
    // noted; the scheduled s is no action and still comes.
    node->run(sequence(call([this] { node->stopActions(); }), call(note('x')), moveBy(1, {60, 0})));
    node->after(0, note('y'));
    node->scheduleOnce("later", 0.1, note('s'));
    Node* child = node->add<Node>();
    // The sequence goes on to its end though the child has left its parent: the last call finds
    // none and adds b.
    child->run(sequence(delay(0.2), removeSelf(), call(note('a')), call([this] { stage->removeFromParent(); }),
                        callWith([this](Node& self) { trace += self.parent() ? 'x' : 'b'; })));
    wait(0.1);
    EXPECT_EQ(node->x(), 0);
    wait(0.2);
    EXPECT_EQ(trace, "sab");
}

TEST_F(Actions, StoppingThemLeavesTheChildrenAndASoundingClipAlone) {
    Node* child = node->add<Node>();
    child->run(moveBy(1, {10, 0}));
    node->run(moveBy(1, {10, 0}));
    audio().playEffect("Other button.mp3", Loop::Yes);
    wait(0.5);
    node->stopActions();
    wait(0.5);
    EXPECT_NEAR(node->x(), 5, 0.01);
    EXPECT_NEAR(child->x(), 10, 0.01);
    EXPECT_THAT(audio().activeEffects(), testing::ElementsAre("Other button.mp3"));
}

TEST_F(Actions, OnlyTopLevelTagsAreSeen) {
    node->run(delay(1).tagged(1));
    node->run(sequence(delay(1).tagged(2), delay(1)));
    EXPECT_TRUE(node->runsAction(1));
    EXPECT_FALSE(node->runsAction(2));
    node->stopAction(1);
    EXPECT_EQ(node->actionCount(), 1);
}

TEST_F(Actions, FramesShowTheFirstAtOnceAndKeepTheLast) {
    const std::vector frames{picture("1.png", {10, 10}, kRed), picture("2.png", {20, 20}, kRed)};
    auto* sprite = stage->add<Sprite>();
    sprite->run(animateFrames(frames, 0.1));
    EXPECT_EQ(sprite->picture(), frames[0]);
    wait(0.1);
    EXPECT_EQ(sprite->picture(), frames[1]);
    wait(1);
    EXPECT_EQ(sprite->size(), Vec2(20, 20));
}

TEST_F(Actions, AProgressBarClampsButItsActionDoesNot) {
    auto* bar = stage->add<ProgressBar>(0, picture("bar.png", {200, 20}, kRed), ProgressBar::Fills::Rightward);
    bar->setPosition({100, 10});
    bar->run(progressFromTo(1, 200, 0));
    wait(0.25);
    // The action is at 150 here while the bar shows 100. It runs on from its own value, so at 0.75
    // s it is at 50, which fills the bar of 200 up to x = 100.
    EXPECT_EQ(bar->percent(), 100);
    wait(0.5);
    EXPECT_EQ(pixelAt(95, 10), kRed);
    EXPECT_EQ(pixelAt(105, 10), kBlack);
}

} // namespace
} // namespace kelmorath
