#pragma once

#include "engine/scene/node.h"

/// The standard look of taps and pulses.
namespace kelmorath {

inline constexpr int kTapEffectTag = 555;
inline constexpr int kEasedMoveTag = 5555;
inline constexpr int kPulseTag = 5556;

/// To the peak and then to the resting scale.
Action pulse(Seconds eachWay, float peak, float rest = 1);

/// A button's answer to a press: to 0.9 and back to 1, in 0.4 s.
Action pressFeedback();

/// A springy swell of 0.4 s. It ends at scale 1, whatever the node's scale was.
void TapEffect(Node* node);

/// Pulses between 1 and 1.1 for ever.
void ScaleInOutEffect(Node* node);
/// After the wait, pulses for ever between the node's present scale and 0.1 more. It does not join one of the other two
/// pulses, but it does join another of its own kind.
void ScaleInOutEffect(Node* node, Seconds wait);
void ScaleInOutEffectOnce(Node* node);

void MoveToPositionEffect(Node* node, Vec2 target, Seconds wait);
/// Sends a tool back and parks it; `other`, its picture at rest, is then shown.
void ToolBackToPositionEffect(Node* tool, Node* other, Vec2 target, Seconds wait);

} // namespace kelmorath
