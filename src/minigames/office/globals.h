#pragma once

#include "engine/starting_values.h"

/// What the screens of the office computer tell each other. Nothing here is stored.
namespace kelmorath::office {

inline constexpr int kFrogGame = 1;

/// The game that the computer menu starts.
inline int choise_mini_game = startsAt(choise_mini_game, kFrogGame);
/// The menu has started its game, and ignores touches.
inline bool minin_gmae_open = startsAt(minin_gmae_open, false);
/// 1 while the frog game is paused.
inline int Game_pause = startsAt(Game_pause, 0);
/// The frog game's help is up.
inline bool ishelpaction = startsAt(ishelpaction, false);

// The last game's score and the best since launch, each with how full its cheese bar was, in percent.
inline int Current_Level_Score = startsAt(Current_Level_Score, 0);
inline float MinigameProgress = startsAt(MinigameProgress, 0);
inline int Current_Level_BestScore = startsAt(Current_Level_BestScore, 0);
inline float Progress_BestScore = startsAt(Progress_BestScore, 0);

// Only for the record: no screen acts on these.
inline int work_complet = startsAt(work_complet, 0); ///< 0 when a game starts, 1 when it is left for the chapter map
inline int temp_reple = startsAt(temp_reple, 0);     ///< 1 once a game has been restarted from its pause screen
inline bool ishintaction = startsAt(ishintaction, false);         ///< the pause button has been pressed
inline bool isCompletedLevel = startsAt(isCompletedLevel, false); ///< the result is up

} // namespace kelmorath::office
