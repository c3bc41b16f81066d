#pragma once

#include "engine/geometry.h"
#include "engine/input/input.h"

#include <vector>

namespace kelmorath {

// What the Java side reports of the fingers and the tilt, from any thread, for the frame loop. While it is behind, a
// tilt replaces the tilt that waits, and a finger's move its move that waits, so that a stream of them costs no more
// than the last of each.

/// Each finger's id and its pixel, x and y in turn from the top left. A finger whose pixel is not finite is left out.
void postTouch(TouchPhase phase, const std::vector<int>& ids, const std::vector<float>& pixels);
void postTilt(Vec2 tilt);

} // namespace kelmorath
