/*
 * Checks when schedules and actions fire by letting each callback add a letter to a string and
 * comparing that string after a known time. The members of Counter write to its own trace, while
 * note() and the lambdas write to the fixture's, so each test can tell which kind ran and in what
 * order. The Pause tests use the same fixture under another suite name.
 */
#include "engine/action/actions.h"
#include "support/stage_test.h"

namespace kelmorath {
namespace {

struct Counter : Node {
    void first() { trace += '1'; }
    void second() { trace += '2'; }
    void update(float /*dt*/) override { trace += 'u'; }

    std::string trace;
};

struct Schedules : StageTest {
    Counter* node = stage->add<Counter>();
};

TEST_F(Schedules, AreKeyedByCallbackAndAOneShotRestartsItsWait) {
    node->scheduleOnce(&Counter::first, 0.5);
    node->scheduleOnce(&Counter::second, 0.5);
    wait(0.4);
    // Restarted at 0.4, first is now due at 0.9, while second stays due at 0.5.
    node->scheduleOnce(&Counter::first, 0.5);
    wait(0.5 - kStep);
    EXPECT_EQ(node->trace, "2");
    step();
    EXPECT_EQ(node->trace, "21");
    EXPECT_FALSE(node->isScheduled(&Counter::first));
}

TEST_F(Schedules, ARepeatCarriesItsRemainderAndKeepsItsElapsedTime) {
    // 11 / 0.11 = 100, which comes out only if no firing loses its remainder.
    node->schedule(&Counter::first, 0.11);
    wait(11);
    EXPECT_EQ(node->trace.size(), 100);

    node->schedule(&Counter::first, 1);
    wait(0.5);
    // The 0.5 seconds already waited count, so 0.25 more reach the new interval.
    node->schedule(&Counter::first, 0.75);
    wait(0.25);
    EXPECT_EQ(node->trace.size(), 101);
}

TEST_F(Schedules, RunAfterAllActionsAndNotInTheStepThatSetThem) {
    stage->scheduleOnce("first", 0, [this] {
        trace += 's';
        node->scheduleOnce("second", 0, note('t'));
    });
    node->after(0, note('a'));
    step();
    EXPECT_EQ(trace, "as");
    step();
    EXPECT_EQ(trace, "ast");
}

TEST_F(Schedules, WhatACallbackCancelsDoesNotFireLaterInThatStep) {
    node->schedule("cancel", 0, [this] {
        node->unscheduleAll();
        trace += 'c';
    });
    node->scheduleUpdate();
    node->schedule(&Counter::first);
    // An action is no schedule: unscheduleAll leaves it alone, so the a still follows the c.
    node->after(0.1, note('a'));
    wait(0.2);
    EXPECT_EQ(trace, "ca");
    EXPECT_EQ(node->trace, "");
}

using Pause = Schedules;

TEST_F(Pause, FreezesOneNodeAtOnceAndIsNoCount) {
    stage->after(0.1, [this] {
        node->pause();
        node->pause();
    });
    node->after(0.1, note('a'));
    node->scheduleOnce("s", 0.1, note('s'));
    node->add<Node>()->after(0.1, note('c'));
    wait(1);
    EXPECT_EQ(trace, "c");
    node->resume();
    step();
    EXPECT_EQ(trace, "cas");
}

TEST_F(Pause, ANodePausedWithNoActionRunsLaterOnes) {
    Node* busy = stage->add<Node>();
    busy->run(delay(5));
    busy->pause();
    node->pause();
    busy->after(0, note('x'));
    node->after(0, note('a'));
    wait(0.1);
    EXPECT_EQ(trace, "a");
}

TEST_F(Pause, ByACallbackHoldsTheRestOfItsSequence) {
    node->run(sequence(call([this] { node->pause(); }), call(note('a'))));
    wait(0.1);
    EXPECT_EQ(trace, "");
    node->resume();
    step();
    EXPECT_EQ(trace, "a");
}

} // namespace
} // namespace kelmorath
