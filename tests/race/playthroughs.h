#pragma once

#include "support/game_test.h"

namespace kelmorath::race {

/// Taps the start button, and waits until the road moves.
void startRace(GameTest& game);

/// Wins the level that has just been opened, by way of Replay if need be. After any but the last, the next is fading
/// in.
void playRaceLevel(GameTest& game);

/// Wins all four levels, and ends in the last with the home button pulsing.
void playCar_Race_Level_1(GameTest& game);

} // namespace kelmorath::race
