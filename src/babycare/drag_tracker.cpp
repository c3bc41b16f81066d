/*
 * Follows a finger's box along a course of checkpoints. Each move of an active drag is tested
 * against the arrow first and the checkpoints after that; straying and crossing the last
 * checkpoint both go through cancel(), so the next drag starts with no progress.
 */
#include "babycare/drag_tracker.h"

#include <algorithm>
#include <utility>

namespace kelmorath::babycare {
namespace {

bool meets(const Rect& finger, const Rect& checkpoint) {
    return checkpoint.empty() ? finger.contains(checkpoint.origin) : finger.intersects(checkpoint);
}

} // namespace

DragTracker::Verdict DragTracker::follow(const Rect& finger, const Course& course) {
    if (!dragActive) return Verdict::Nothing;
    if (!finger.intersects(course.arrow)) {
        cancel();
        return Verdict::Strayed;
    }
    cross(finger, course.checkpoints);
    if (crossed_ < course.checkpoints.size()) return Verdict::Nothing;
    cancel();
    return Verdict::Completed;
}

// Needs at least one checkpoint, because front() is read unconditionally.
void DragTracker::cross(const Rect& finger, const std::vector<Rect>& checkpoints) {
    const auto meetsNext = [&] { return crossed_ < checkpoints.size() && meets(finger, checkpoints[crossed_]); };
    const bool onFirst = meets(finger, checkpoints.front());
    const bool backOnFirst = !std::exchange(wasOnFirst_, onFirst) && onFirst;

    if (crossing_ == Crossing::ClearOfTheFirst) {
        if (onFirst) crossed_ = std::max<std::size_t>(crossed_, 1);
        while (!onFirst && meetsNext()) ++crossed_;
    } else if (meetsNext()) {
        ++crossed_;
    } else if (crossing_ == Crossing::NoTurningBack && backOnFirst && crossed_ == checkpoints.size() - 1) {
        // With three checkpoints and two crossed, coming back onto the first sets the count to 0;
        // if the finger is still there at the next move, it becomes 1.
        forgetCheckpoints();
    }
}

void DragTracker::cancel() {
    dragActive = false;
    forgetCheckpoints();
}

} // namespace kelmorath::babycare
