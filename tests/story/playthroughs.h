#pragma once

#include "support/game_test.h"
#include "toolkit/speech_panel.h"

namespace kelmorath::story {

// Each plays a scene that has just been opened to its end, where the home button pulses.

/// Any story of `DadPragnent`, `Momisnotthere` or `StayawayfromStranger`.
void playStorySlide(GameTest& game);
void playMorningWalk(GameTest& game);
/// `BreakFast`, `BookReadingView` or `DadCompitition`: hears each line out, and then taps the skip button.
void playTappedDialogue(GameTest& game);
/// Once the match has handed back.
void playVideoGameEnding(GameTest& game);

/// `VideoGamePlaying` from the phase list, until the match has taken its place.
void playVideoGameChallenge(GameTest& game);

/// Until the bowl is stirred. Its home button does not pulse.
void playCoffeMakingView1(GameTest& game);

/// Whether the panel's text lies within the panel, and on the screen.
testing::AssertionResult textFits(const StoryPanel& panel);

// ---- Single moves. Points are on the screen.

inline constexpr Vec2 kOverTheBowl{620, 615};

/// Waits until that tool of the coffee's panel is on offer, and returns its place.
Vec2 waitForTool(GameTest& game, const std::string& picture);
/// Milk, coffee and sugar.
void fillBowl(GameTest& game);

} // namespace kelmorath::story
