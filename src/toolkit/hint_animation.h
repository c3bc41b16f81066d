#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace kelmorath {

/// A count of passes that outlasts any scene.
inline constexpr int kEndlessly = -1;

/// Shows the child what to do, with a sliding hand, a tapping hand, a ring and an arrow. A new hint on one of them
/// takes the place of its last.
class HintAnimation final : public Layer {
public:
    /// Which way an arrow bobs.
    enum Direction { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft };

    /// A scene of its own; the activities add the layer over themselves instead.
    static std::shared_ptr<Scene> scene() { return Scene::showing<HintAnimation>(); }

    // ---- The sliding hand
    void OneWayHintAnimation(Seconds wait, Vec2 start, Vec2 end, int passes, Seconds duration);
    /// Swings along a curve while it turns. The hand keeps the anchor that this gives it.
    void OneWayHintAnimation2(Seconds wait, Vec2 start, Vec2 control, Vec2 end, int passes, Seconds duration);
    void TwoWayHintAnimation(Seconds wait, Vec2 start, Vec2 end, int passes, Seconds duration);
    void BlinkHint(Vec2 point, int blinks);
    void BlinkHint(Vec2 point, Seconds wait, int blinks);

    // ---- Taps, rings and arrows
    void ShowTapHintHand(Vec2 point, float degrees, Seconds wait);
    void ShowTapHintArrow(Vec2 point, float degrees, Seconds wait);
    /// The ring shows after the wait, and rests that long between its pulses.
    void RoundHint(Vec2 point, Seconds wait);
    void RoundHint_small(Vec2 point, Seconds wait);
    /// With a direction that is none of the eight, the arrow stands still.
    void ShowArrowHint(Vec2 point, float degrees, Seconds wait, int direction);

    void HideHint();
    void HideRoundHint();
    void HideArrowHint();

    static void setScalingEffect(Node* node);
    static void StopScalingEffect(Node* node);

    Sprite* hand = nullptr;
    Sprite* roundIndicator = nullptr;
    Sprite* tapHand = nullptr;
    Sprite* arrow = nullptr;
    float baseRotation = 0;

private:
    void init() override;
    void restart(Sprite* sprite, Vec2 position) const;
    void pulseRing(Vec2 point, Seconds wait, float first, float smallest, float largest);
};

} // namespace kelmorath
