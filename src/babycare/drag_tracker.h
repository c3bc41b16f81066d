#pragma once

#include "engine/geometry.h"

#include <vector>

namespace kelmorath::babycare {

/// Where a drag must go.
struct Course {
    /// The finger must not leave it.
    Rect arrow;
    /// In the order in which they are to be crossed. One without a size is a point.
    std::vector<Rect> checkpoints;
};

/// Follows one finger along a course. The finger is a box, and a generous one.
class DragTracker {
public:
    enum class Crossing {
        OneAtATime,
        /// The same, but coming back to the first checkpoint with only the last to go loses the progress.
        NoTurningBack,
        /// All that the finger meets at once, though none while it is still on the first.
        ClearOfTheFirst,
    };
    enum class Verdict { Nothing, Strayed, Completed };

    explicit DragTracker(Crossing crossing) : crossing_(crossing) {}

    void begin() { dragActive = true; }
    bool isActive() const { return dragActive; }
    /// One move of the finger. Straying and completing both end the drag.
    Verdict follow(const Rect& finger, const Course& course);
    /// The drag goes on, from its first checkpoint.
    void forgetCheckpoints() { crossed_ = 0; }
    void cancel();

private:
    void cross(const Rect& finger, const std::vector<Rect>& checkpoints);

    Crossing crossing_;
    bool dragActive = false;
    std::size_t crossed_ = 0;
    bool wasOnFirst_ = false;
};

} // namespace kelmorath::babycare
