#pragma once

#include "support/game_test.h"

namespace kelmorath::beach {

// Each plays a scene that has just been opened to its end, where the home button pulses.
void playBeachWalk(GameTest& game);
void playBeachIceCream(GameTest& game);
void playBoyMake_ph04(GameTest& game);

// ---- The stages of the sand castle. Each waits for its turn first.

inline constexpr const char* kSpade = "Ph04_Send-pick.png";
inline constexpr const char* kBucket = "Ph04_Doll.png";

void waitForOpening(GameTest& game);
/// Returns as the sand begins to fall.
void dropSpadeful(GameTest& game);
/// Returns when the bucket is on offer.
void heapSand(GameTest& game);
/// Returns as the water begins to flow.
void pourWater(GameTest& game);
void pickDesign(GameTest& game, int tier, int design);
/// Rubs to and fro over the tier, as a child would, until it is done.
void scrapeTier(GameTest& game, int tier);
/// All of the above, until the paint view is in place.
void buildCastle(GameTest& game);

} // namespace kelmorath::beach
