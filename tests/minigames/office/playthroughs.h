#pragma once

#include "support/game_test.h"

namespace kelmorath::office {

/// Seats the boy and taps the keyboard until the computer menu is up.
void playphase_7(GameTest& game);
/// Taps OK, and waits for the frog game.
void playmini_game(GameTest& game);
/// Hops without a fall until the result is up. `leaveFrogResult` then leads to the chapter map.
void playFrogFun(GameTest& game);
/// The three in turn.
void playOfficeChapter(GameTest& game);
void leaveFrogResult(GameTest& game);

// ---- Single moves

inline constexpr Vec2 kBoyOnScreen{537, 163};
inline constexpr Vec2 kChairOnScreen{399, 483};
inline constexpr Vec2 kKeyboardOnScreen{229, 327};
inline constexpr const char* kSingleJump = "Lv2_1Step.png";
inline constexpr const char* kDoubleJump = "Lv2_2Step.png";

void dismissHelp(GameTest& game);
/// Whether the frog game has a stand at that x of its layer.
bool hasStandAt(float x);
/// Makes the jump that lands on the next stand, and returns its points.
int hopOn(GameTest& game);
/// The result screen's button with that picture.
Sprite& resultButton(const std::string& picture);

} // namespace kelmorath::office
