#pragma once

#include "babycare/common_control.h"
#include "support/game_test.h"

namespace kelmorath::babycare {

// ---- Each plays a phase that has just been opened until "Completed" is up.

/// Any of `Phase_11`, `Phase16`, `Phase42`, `Phase_38`, `Phase40`, `Phase10` and `Phase4`.
void playDragPhase(GameTest& game);
void playPhase21(GameTest& game);
void playPhase_20(GameTest& game);
void playPhase77(GameTest& game);
/// Whichever of the ten is running.
void playBabyCarePhase(GameTest& game);

// ---- The result popup

/// "Completed", "Failed", or "" while there is no popup.
std::string result();
/// Taps Home, which leads to the chapter map.
void leaveResultPopup(GameTest& game);
void replay(GameTest& game);

// ---- Pieces of play

inline constexpr Vec2 kPatButton = squeezed({740, 382});
inline constexpr Vec2 kLeftFoot = squeezed({180, 255});
inline constexpr Vec2 kRightFoot = squeezed({845, 255});

CommonControl& overlay();
Sprite& star();
/// The arrow on show.
Sprite& arrow();
/// Until a move is on show that has not been made.
void waitForMove(GameTest& game);
/// On the screen, from the star along the arrow to its tip.
std::vector<Vec2> route();
void makeMoves(GameTest& game, int count);
/// Until a turn of `Phase21` is open.
void waitForTurn(GameTest& game);
/// Taps the foot button when its sign is on the bar.
void takeStep(GameTest& game, Vec2 foot);
/// Tilts towards the bar for one step.
void steerTowardsBar(GameTest& game);

} // namespace kelmorath::babycare
