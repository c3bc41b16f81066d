/*
 * Sends touches and tilts through the input layer and checks which listeners hear them and in what
 * order. Many listeners append a letter to the fixture's shared trace, so comparing one string
 * shows both who heard a touch and when. The trace grows from call to call, so a test either
 * clears it, as traceOfADrag does, or counts the earlier letters in.
 */
#include "engine/input/input.h"
#include "engine/scene/menu.h"
#include "support/stage_test.h"

#include <fmt/core.h>

namespace kelmorath {
namespace {

struct Touches : StageTest {
    /// Notes its mark at a touch's beginning, the capital at a move, and a full stop at the end.
    Listener* hear(Node* node, char mark, bool claims = true) {
        // The comma writes the mark first and then returns claims. With claims false the listener
        // gets no move or end, so its mark stands alone.
        return node->listen({
            .onTouchBegan = [=, this](const Touch&) { return trace += mark, claims; },
            .onTouchMoved = [=, this](const Touch&) { trace += static_cast<char>(std::toupper(mark)); },
            .onTouchEnded = [this](const Touch&) { trace += '.'; },
        });
    }

    std::string traceOfADrag() {
        trace.clear();
        drag({{10, 10}, {15, 10}});
        return trace;
    }
};

TEST_F(Touches, GoFrontToBackUntilOneIsSwallowed) {
    hear(stage, 'l');
    Node* front = stage->add<Node>(2);
    // A hidden node's listener still hears touches. This one claims nothing, so its swallowing
    // does not keep the touch from those behind it.
    front->setVisible(false);
    hear(front, 'f', false)->swallows = true;
    Listener* middle = hear(stage->add<Node>(1), 'm');
    EXPECT_EQ(traceOfADrag(), "fmlML..");
    middle->swallows = true;
    EXPECT_EQ(traceOfADrag(), "fmM.");
}

TEST_F(Touches, AListenerAddedDuringADispatchDoesNotGetThatTouch) {
    // By the second drag there are two n listeners, but the newer one missed the beginning and so
    // gets no move or end either.
    stage->add<Node>()->listen({.onTouchBegan = [this](const Touch&) { return hear(stage, 'n'), false; }});
    EXPECT_EQ(traceOfADrag(), "");
    EXPECT_EQ(traceOfADrag(), "nN.");
}

TEST_F(Touches, WhatAListenerMissesIsLostAndBlocksNothing) {
    Listener* listener = hear(stage, 'l');
    const std::function<void(bool)> switches[] = {
        [&](bool on) { listener->enabled = on; },
        [&](bool on) { on ? stage->resume() : stage->pause(); },
        [&](bool on) { input().setEnabled(on); },
    };
    for (const auto& turn : switches) {
        trace.clear();
        down({1, 1});
        turn(false);
        up({1, 1});
        down({1, 1});
        turn(true);
        up({1, 1});
        // The l is from the first down. The second came while the switch was off, so its up
        // reaches nobody, and the next drag shows that no stale touch is in the way.
        EXPECT_EQ(trace, "l");
        EXPECT_EQ(traceOfADrag(), "lL.");
    }
}

TEST_F(Touches, FingersTakeTheLowestFreeSlotOnceMultiTouchIsOn) {
    std::vector<Touch> seen;
    Listener* all =
        stage->listen({.onTouches = [&](TouchPhase, auto touches) { seen.assign(touches.begin(), touches.end()); }});
    down({10, 10}, 40);
    down({20, 20}, 41);
    EXPECT_EQ(seen.at(0).point, Vec2(10, 10));

    input().setMultiTouch(true);
    all->enabled = false;
    down({30, 30}, 42);
    // Finger 40 has held slot 0 until now, so 42 got slot 1. The slot is freed although the
    // listener is disabled, and 43 takes it below.
    up({10, 10}, 40);
    all->enabled = true;
    move({2000, -5}, 42);
    EXPECT_EQ(seen.at(0).id, 1);
    EXPECT_EQ(seen.at(0).previous, Vec2(30, 30));
    EXPECT_EQ(seen.at(0).point, Vec2(1024, 0));
    down({50, 50}, 43);
    EXPECT_EQ(seen.at(0).id, 0);

    background();
    EXPECT_EQ(seen.size(), 2) << "both are released";
}

/// A host may report a finger down again that it never lifted: whoever holds the old touch hears it cancelled first.
TEST_F(Touches, AFingerThatComesDownAgainCancelsItsOldTouchFirst) {
    for (const bool multiTouch : {false, true}) {
        input().setMultiTouch(multiTouch);
        std::string all;
        Node* holder = stage->add<Node>();
        holder->listen({
            .onTouchBegan = [this](const Touch& touch) { return trace += fmt::format("b{}", touch.id), true; },
            .onTouchEnded = [this](const Touch&) { trace += '.'; },
            .onTouchCancelled = [this](const Touch& touch) { trace += fmt::format("x{}@{}", touch.id, touch.point.x); },
            .onTouches = [&](TouchPhase phase,
                             auto touches) { all += fmt::format("{}:{} ", int(phase), touches.size()); },
        });
        trace.clear();
        down({10, 10}, 7);
        move({20, 10}, 7);
        down({30, 10}, 7);
        up({30, 10}, 7);
        // The cancel carries the last point of the old touch, x 20, and not the 30 of the new
        // down.
        EXPECT_EQ(trace, "b0x0@20b0.") << "multi-touch " << multiTouch;
        EXPECT_EQ(all, "0:1 1:1 3:1 0:1 2:1 ") << "multi-touch " << multiTouch;
        // The listener refers to this round's local string, so it has to go before the next round.
        holder->removeFromParent();
    }
}

/// Two downs of one finger in one report are one touch, which ends.
TEST_F(Touches, AFingerReportedTwiceInOneEventIsOneTouch) {
    input().setMultiTouch(true);
    hear(stage, 'l');
    const Input::Finger twice[] = {{5, {10, 10}}, {5, {12, 10}}};
    input().touch(TouchPhase::Began, twice);
    up({12, 10}, 5);
    EXPECT_EQ(trace, "l.");
    EXPECT_EQ(traceOfADrag(), "lL.");
}

TEST_F(Touches, AMenuSwallowsAndFiresOnReleaseWhileItIsShown) {
    hear(stage, 'l');
    Node* holder = stage->add<Node>();
    auto* menu = holder->add<Menu>();
    const auto red = picture("red.png", {100, 100}, kRed);
    menu->addItem(red, picture("blue.png", {100, 100}, kBlue), [this](MenuItem&) { trace += '!'; });
    menu->addItem(red)->setPosition({300, 0});

    down({10, 10});
    EXPECT_EQ(pixelAt(10, 10), kBlue);
    EXPECT_EQ(trace, "");
    up({10, 10});
    EXPECT_EQ(pixelAt(10, 10), kRed);
    // Neither adds a mark: the drag lets go outside the first item, and the second item has no
    // callback, yet the menu keeps both from the stage.
    drag({{10, 10}, {150, 10}});
    tap({300, 10});
    EXPECT_EQ(trace, "!");
    holder->setVisible(false);
    EXPECT_EQ(traceOfADrag(), "lL.");
}

TEST_F(Touches, TiltIsReportedEveryStepWhileItIsOn) {
    std::vector<float> readings;
    stage->listen({.onTilt = [&](Vec2 tilt) { readings.push_back(tilt.x); }});
    step();
    input().setTiltEnabled(true);
    step();
    tilt(0.5);
    wait(2 * kStep);
    EXPECT_THAT(readings, testing::ElementsAre(0, 0.5, 0.5));
}

} // namespace
} // namespace kelmorath
