#pragma once

#include "babycare/baby_phase.h"
#include "babycare/drag_tracker.h"
#include "babycare/mood_cloud.h"

/// The tables that make a `DragPhase` one phase or another.
namespace kelmorath::babycare {

// Unflipped, the "right" arrows point left.
inline constexpr const char* kLeftArrowPicture = "common_rightNew.png";
inline constexpr const char* kUpArrowPicture = "common_upNew.png";
inline constexpr const char* kStarPicture = "Ph16_star.png";
inline constexpr const char* kWhiteStarPicture = "Ph16_star_White.png";
inline constexpr const char* kSpotPicture = "hidden copy.png";

inline constexpr const char* kMoveTheKid = "Move the kid as per direction.mp3";
/// Another file than the second of `kArrowInstructions`: mind the blank.
inline constexpr const char* kFollowTheArrow = "new_make a movement along the arrow .mp3";
inline constexpr const char* kArrowInstructions[] = {
    "new_look at the arrow and make the movement.mp3",
    "new_make a movement along the arrow.mp3",
};

inline const std::vector<const char*> kWorriedLines = {
    "P10_a aw my dear stop now.mp3",
    "P10_aww don't cry so much.mp3",
    "P10_i'm worried my baby is crying.mp3",
};

/// The opacity of a sprite that is there only for its box.
inline constexpr int kFaint = 2;

struct Placed {
    const char* picture = nullptr;
    Vec2 position{};
    float rotation = 0;
    float scale = 1;
};

struct Arrow {
    Placed body;
    /// Lies behind the background. An arrow without one has a faint copy of itself instead.
    Placed glow;
};

enum class Flip { None, X, Y, Both };

/// One way along an arrow.
struct Stroke {
    Arrow arrow;
    Flip flip = Flip::None;
    Vec2 star;
    Vec2 mark;
    std::vector<Vec2> path;
};

struct Move {
    const Stroke& stroke;
    Routine routine;
    /// The father says one of these.
    std::span<const char* const> lines;
};

/// What lifting the finger in the middle of a drag does.
enum class Lift {
    Mistake,
    Cancels,
    /// The drag goes on with the next touch. Straying counts only at the lift.
    Pauses,
};

struct FingerProxy {
    const char* picture;
    float scale;
    int z = 0;
    int opacity = kFaint;
};

struct DragScript {
    std::span<const Move, CommonControl::kDots> moves;
    /// By stage. Ten moves reach the first four.
    std::span<const Mood> moods;
    MoodCloud::Style cloud;
    /// From a mood's word to its face and sounds.
    Seconds voiceDelay = 0;

    FingerProxy proxy;
    /// Of the checkpoints' sprites. At 0 they are points.
    float checkpointScale = 0;
    DragTracker::Crossing crossing = DragTracker::Crossing::OneAtATime;
    /// Whether the finger must stay on the arrow's copy or glow, and not on the arrow.
    bool testsCopy = true;
    Lift lift = Lift::Mistake;

    /// Where the star and the tick wait for the first move.
    Vec2 star;
    Vec2 mark;
    bool hiddenStarAnswers = false;
    const char* grabClip = nullptr;
    const char* wrongMark = "Wrong_Sign.png";
    Seconds lockout = 0.3;

    int celebrationZ = 3;
    bool bursts = true;
    Seconds hideDelay = 0.5;
};

} // namespace kelmorath::babycare
