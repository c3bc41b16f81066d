/*
 * Turns swipes, strengths and positions into nets, aims, dives, verdicts and ball sizes, with
 * functions that keep no state.
 */
#include "minigames/balls/penalty_rules.h"

#include <glm/common.hpp>

#include <algorithm>
#include <iterator>

namespace kelmorath::balls {

std::optional<int> netFor(float strength) {
    // A net takes the strengths above its edge, up to and including the next.
    constexpr float kEdges[] = {49.7, 56.4, 63.1, 69.8, 76.5, 83.2, 89.9, 96.6, 103.3, 110};
    // Finds the first edge not below the strength: 60 stops at 63.1, index 2, and gets net 3 + 2 -
    // 1 = 4. Exactly 49.7 stops at the first edge and gets none.
    const float* upper = std::ranges::lower_bound(kEdges, strength);
    if (upper == std::begin(kEdges) || upper == std::end(kEdges)) return std::nullopt;
    return kFirstScoringNet + static_cast<int>(upper - kEdges) - 1;
}

// With the ball at {512, 165}, the last move at y 265 and the lift at {562, 265}, y is 100 * 5 +
// 367 = 867, the slope is 0.5, and x is 945.5 cut to 945.
Vec2 aimOf(Vec2 ball, Vec2 lastMove, Vec2 end) {
    const float y = std::trunc(std::min(lastMove.y - ball.y, 120.F) * 5 + 367);
    const Vec2 direction = glm::trunc(end - ball);
    // A level swipe would divide by zero; it counts as straight ahead.
    const float slope = direction.y == 0 ? 0 : direction.x / direction.y;
    return {std::trunc(ball.x + slope * y), y};
}

Dive diveFor(float aimX, float strength) {
    // The outer ranges are tested first, since the wider tests below would take them in.
    if (aimX < 0) return {"Left_down"};
    if (aimX < 400) return {"Left"};
    if (aimX > 1100) return {"Right_down"};
    if (aimX > 800) return {"Right"};
    return strength > 80 ? Dive{.animation = "Jump", .mirrored = aimX < 600} : Dive{"Center"};
}

std::optional<Verdict> verdictOnMiss(float strength, float ballX) {
    // Tested first, so a kick of 40 that leaves the sides is Out, not Saved.
    if (strength < 25 || ballX < 0 || ballX > 1024) return Verdict::Out;
    if (strength >= 30 && strength < 50) return Verdict::Saved;
    return std::nullopt;
}

float ballScaleAt(float y) {
    // The size stays 0.8 up to y 205 and 0.2 from y 475; at y 345 it is 220 * 0.8 / 360, about
    // 0.49.
    const float distance = std::clamp(y, 165.F, 510.F) - 165;
    return std::clamp((400 - distance) * 0.8F / 360, 0.2F, 0.8F);
}

} // namespace kelmorath::balls
