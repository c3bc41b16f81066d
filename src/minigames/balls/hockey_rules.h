#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>

namespace kelmorath::balls {

/// What the computer does with its mallet in one step.
struct ComputerMove {
    enum class Chase { No, Yes, TooFarOut };

    std::optional<Vec2> jumpTo;
    Chase chase = Chase::No;
};

/// It keeps level with the puck, goes for it in its own half, and waits at the back while the player has it.
/// Near the halfway line it holds back, unless the puck is where only it can get at it.
ComputerMove computerMove(Vec2 mallet, Vec2 puck);

/// In metres a second, and a little different each time.
Vec2 chaseVelocity(Vec2 mallet, Vec2 puck);

/// Counts down from 05:00. It goes from :01 straight to the next :59, and so runs out on its 296th tick.
class MatchClock {
public:
    void tick();
    bool isUp() const { return clockMinutes < 0; }
    std::string minutesText() const;
    std::string secondsText() const;

private:
    int clockMinutes = 5;
    int clockSeconds = 0;
};

} // namespace kelmorath::balls
