#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/starting_values.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// The 3-2-1-go popup is on show. Every new challenge clears it, since the last may have been left in mid-count.
inline bool IsCountingPopup = startsAt(IsCountingPopup, false);

/// The frame of a game against the clock: 3-2-1-go, the time and target boards, and the game-over layer.
/// A game builds the parts in its `init`, starts the clock in its `StartView`, and has a `Commentator` for its voice.
class ChallengeLayer : public SceneLayer {
protected:
    struct Rules {
        int seconds;
        int target;
        SceneId replay;
        Seconds replayFade = 1.0;
        const char* countingClip = "321 go.mp3";
    };
    /// Where the two labels of a figure stand on their board.
    struct Readout {
        Vec2 caption;
        Vec2 value;
    };

    explicit ChallengeLayer(const Rules& rules);

    // ---- 3-2-1-go
    /// Builds the popup, and shows it after the wait; with none, at once.
    void CreateCountingP(Seconds wait = 0);
    virtual void ShowCountingP();
    /// Play begins, 3.6 s after the popup.
    virtual void StartView() = 0;

    // ---- The boards
    /// Two boards of one picture, in the top right corner.
    void create_Boards(const std::string& picture, const Readout& readout);
    // For a game with a board of its own.
    void addTimeLabels(Node* board, const Readout& readout);
    void addTargetLabels(Node* board, const Readout& readout);
    /// Writes the score against the target, as in "3/10".
    void showScore(int score);

    // ---- The clock. It shows 0 for a second, and then the game is over.
    void startClock() { schedule(&ChallengeLayer::Timer, 1.0); }
    void stopClock() { unschedule(&ChallengeLayer::Timer); }
    /// The clock has run out, and the game-over layer is up.
    virtual void onTimeUp() {}

    /// For `onTouchesBegan` while `gameOver` is set. Whether the touch pressed Home or Replay, which turns touch off.
    bool pressGameOverButton();

    int secondsLeft;
    bool gameOver = false;
    Label* timeCaption = nullptr;
    Label* timeLabel = nullptr;
    Label* targetCaption = nullptr;
    Label* targetLabel = nullptr;

private:
    void countOn();
    void Timer();
    void CreateGO();
    bool press(Sprite* button, std::function<void()> answer);

    Rules rules_;
    Layer* countLayer = nullptr;
    Sprite* countNumber = nullptr;
    int countStep = 0;
    Sprite* homeButton = nullptr;
    Sprite* replayButton = nullptr;
};

} // namespace kelmorath
