/*
 * Plays all chapters twice in one process. The first lap hears the introductions and has to meet
 * as many different ones as there are; the second skips them and checks that no chapter leaves
 * scenes or nodes behind.
 */
#include "app/tour.h"
#include "navigation/globals.h"

namespace kelmorath {
namespace {

using WholeGame = GameTest;

/// The second lap meets whatever the first left behind in the globals.
TEST_F(WholeGame, IsPlayedThroughTwiceInOneProcess) {
    Tour tour(*this);
    tour.goToMap();
    for (int chapter = 1; chapter <= Tour::kChapters; ++chapter) {
        tour.playChapter(chapter, Tour::Introductions::Hear);
        forgetEvents();
    }
    EXPECT_EQ(tour.routesTaken.size(), kIntroductionCount);

    // `goToMap` waits for the main screen, which lies behind the map.
    back();
    tour.goToMap();
    for (int chapter = 1; chapter <= Tour::kChapters; ++chapter) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << " of the second lap");
        const int nodesBefore = Node::liveCount();
        const auto depthBefore = director().stackDepth();
        tour.playChapter(chapter, Tour::Introductions::Skip);
        forgetEvents();

        EXPECT_EQ(director().stackDepth(), depthBefore);
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
}

} // namespace
} // namespace kelmorath
