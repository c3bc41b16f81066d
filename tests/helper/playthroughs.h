#pragma once

#include "helper/planting/planting.h"
#include "support/game_test.h"

/// Each `play` function takes a scene that has just been opened to its end, where the home button pulses.
namespace kelmorath::helper {

void playPhase11(GameTest& game);
void playPhase7(GameTest& game);
void playPhase12(GameTest& game);
void playPhase9(GameTest& game);
void playPhase6_dad(GameTest& game);
void playPhase1_View1(GameTest& game, Plant plant = Lily);

// ---- Their steps, for tests that stop halfway. Points are those of the squeezed layer.

void tapAt(GameTest& game, Vec2 point);
void dragFromTo(GameTest& game, Vec2 from, Vec2 to);

void openPicker(GameTest& game);
/// Opens the picker, and taps the tool with that picture number.
void pickTool(GameTest& game, int number);
void sawPlank(GameTest& game);

inline constexpr Vec2 kSpade{1033, 311};
/// Waits for the next time that the clip starts.
void waitToHear(GameTest& game, const std::string& clip);
void dig(GameTest& game);
/// From the digging to the watering.
void sowAndWater(GameTest& game, Plant plant);
void openSunflowerLeaves(GameTest& game);
void growOranges(GameTest& game);
/// The oranges on the tree, without their doubles in the basket.
std::vector<Sprite*> orangesOnTree();
void dragToBasket(GameTest& game, const Node& piece);

} // namespace kelmorath::helper
