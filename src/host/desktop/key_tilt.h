#pragma once

namespace kelmorath {

/// How far an arrow key leans the device over, in g. The music's note glides on for half a second and a child answers
/// late, so a steeper tilt, or one that builds up, sends the note past its bar.
inline constexpr float kKeyTilt = 0.2F;

} // namespace kelmorath
