/*
 * Checks two pieces of plain logic without opening a scene. Finger paths from a table run through
 * DragTracker, and a second test looks up completion keys and scenes by view number.
 */
#include "babycare/drag_tracker.h"
#include "babycare/views.h"

#include <gtest/gtest.h>

namespace kelmorath::babycare {
namespace {

using enum DragTracker::Crossing;
using enum DragTracker::Verdict;

TEST(BabyCareRules, ADragCrossesItsCheckpointsInOrder) {
    // The finger reaches 40 to either side.
    const Course course{.arrow = {{0, -10}, {200, 20}}, .checkpoints = {{{50, 0}}, {{100, 0}}, {{150, 0}}}};
    // The verdicts follow from the reach. At 125 the finger spans 85 to 165 and touches both 100
    // and 150, which OneAtATime refuses and ClearOfTheFirst accepts, since 50 is out of reach. At
    // 75 it spans 35 to 115 and so is still on the first. At 241 it begins at 201, just past the
    // arrow's end at 200.
    const struct {
        const char* what;
        DragTracker::Crossing crossing;
        std::vector<float> xs;
        DragTracker::Verdict last;
    } cases[] = {
        {"in order", OneAtATime, {50, 100, 150}, Completed},
        {"backwards", OneAtATime, {150, 100, 50}, Nothing},
        {"skipping one", OneAtATime, {50, 150, 150}, Nothing},
        {"two at once", OneAtATime, {50, 125}, Nothing},
        {"off the end", OneAtATime, {50, 241}, Strayed},
        {"back after straying", OneAtATime, {50, 100, 300, 150}, Nothing},
        {"turning back", OneAtATime, {50, 100, 50, 150}, Completed},
        {"turning back", NoTurningBack, {50, 100, 50, 150}, Nothing},
        {"turning back and starting over", NoTurningBack, {50, 100, 50, 50, 100, 150}, Completed},
        {"slowly, still on the first", NoTurningBack, {50, 70, 75, 80, 150}, Completed},
        {"two at once", ClearOfTheFirst, {50, 125}, Completed},
        {"the second only while on the first", ClearOfTheFirst, {75, 75, 150}, Nothing},
        {"without the first", ClearOfTheFirst, {125}, Nothing},
    };
    for (const auto& each : cases) {
        DragTracker tracker(each.crossing);
        tracker.begin();
        DragTracker::Verdict verdict = Nothing;
        // Later verdicts overwrite earlier ones, so the path that strays at 300 and comes back is
        // judged at its return.
        for (const float x : each.xs) verdict = tracker.follow(Rect::around({x, 0}, {80, 80}), course);
        EXPECT_EQ(verdict, each.last) << each.what;
    }
}

TEST(BabyCareRules, SomeViewsHaveNoKeyAndNoScene) {
    // The number in the key is not simply the view plus one: 1 gives Lock2, but 22 gives Lock24.
    EXPECT_EQ(completionKey(1), "Lock2");
    EXPECT_EQ(completionKey(22), "Lock24");
    for (const int view : {0, 23, 28, 42}) EXPECT_EQ(completionKey(view), std::nullopt) << view;
    EXPECT_EQ(sceneOfView(42), SceneId::Phase42);
    EXPECT_EQ(sceneOfView(5), std::nullopt);
}

} // namespace
} // namespace kelmorath::babycare
