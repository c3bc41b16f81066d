#pragma once

#include "support/game_test.h"

#include <map>

namespace kelmorath::race {

/// Drives a race that has begun, with one finger and by what is on the screen. In each frame it tries a number of
/// places across the road against everything that is coming down, and steers for the best.
class SteeringBot {
public:
    enum class Style {
        Careful, ///< dodges everything, and fetches the cans
        Dawdling ///< fetches the cans too, but runs into cars to lose time
    };

    explicit SteeringBot(GameTest& game, Style style = Style::Careful);

    /// Until the finish or the failed popup.
    void drive();

private:
    struct Thing {
        Rect box;
        Vec2 velocity;
        /// Negative for what is worth meeting.
        float cost;
    };

    std::vector<Thing> lookAround();
    float costOf(const Sprite& thing) const;
    float costOfHeadingFor(float x, const std::vector<Thing>& things) const;
    void hold(int direction);

    GameTest& game_;
    Style style_;
    Sprite& car_;
    std::map<const Node*, Vec2> lastSeen_;
    int held_ = 0;
};

} // namespace kelmorath::race
