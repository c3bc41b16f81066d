#pragma once

#include "support/game_test.h"

namespace kelmorath::balls {

/// Ten baskets. The home button then pulses, at `kBasketballHome`.
void playBasketBall(GameTest& game);
/// Fifteen goals. The game-over popup then answers, with its home button at `kFootballPopupHome`.
void playFootball(GameTest& game);
/// To a fifth goal or the end of the time, which comes 0.5 s before the match hands over to `VideoGamePlaying`.
void playGlowHockey(GameTest& game);

// ---- Their single moves. Points are on the screen.

inline constexpr Vec2 kBasketballHome = squeezed({270, 708});
inline constexpr Vec2 kThrowersHead{690, 330};
inline constexpr Vec2 kScoringPull{60, -210};
inline constexpr Vec2 kFootballPopupHome = squeezed({650, 203});

/// Waits until the boy has a ball, pulls and lets go.
void throwBasketball(GameTest& game, Vec2 pull = kScoringPull);
/// Swipes from the ball, and waits until the next can be kicked.
void kickPenalty(GameTest& game, Vec2 swipe);
/// Plays until a goal falls, and waits for no more than that. False if the time runs out instead.
bool playRally(GameTest& game);
/// The computer's goals and the player's.
std::pair<int, int> hockeyScore();

} // namespace kelmorath::balls
