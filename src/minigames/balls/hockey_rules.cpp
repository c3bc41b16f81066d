/*
 * Decides the computer's moves and keeps the match clock without touching the physics: positions
 * in points come in, and a jump, a chase, both or neither come out.
 */
#include "minigames/balls/hockey_rules.h"

#include "engine/random.h"

#include <fmt/core.h>

namespace kelmorath::balls {
namespace {

constexpr float kHalfway = 1024.F / 2;
constexpr float kPlayersThird = 1024.F * 2 / 3;
constexpr float kWaitingX = 200;
constexpr float kFurthestChase = 450;
/// The player's mallet cannot touch a puck that is further left.
constexpr float kPlayersReach = 470;

} // namespace

ComputerMove computerMove(Vec2 mallet, Vec2 puck) {
    using Chase = ComputerMove::Chase;

    ComputerMove move;
    if (puck.x > 55 && puck.x < kPlayersThird && puck.y > 150 && puck.y < 600) move.jumpTo = {mallet.x, puck.y};
    if (puck.x > kPlayersThird) move.jumpTo = {kWaitingX, puck.y};
    // With the mallet at 460 and the puck at 480 both tests fail, which gives TooFarOut; with the
    // puck at 465 the second holds and the chase is on.
    const bool mayChase = mallet.x < kFurthestChase || puck.x < kPlayersReach;
    if (puck.x < kHalfway) move.chase = mayChase ? Chase::Yes : Chase::TooFarOut;
    return move;
}

// Each axis has its own divisor, from 4 and from 15 upwards: a puck 80 points left and 30 up gives
// at most 20 left and 2 up.
Vec2 chaseVelocity(Vec2 mallet, Vec2 puck) {
    return (puck - mallet) / Vec2{4 + randomBelow(7), 15 + randomBelow(8)};
}

void MatchClock::tick() {
    // The first tick takes the seconds from 0 to -1, so 05:00 turns into 04:59.
    if (--clockSeconds > 0) return;
    --clockMinutes;
    clockSeconds = 59;
}

std::string MatchClock::minutesText() const {
    return fmt::format("{:02}:", clockMinutes);
}

std::string MatchClock::secondsText() const {
    return fmt::format("{:02}", clockSeconds);
}

} // namespace kelmorath::balls
