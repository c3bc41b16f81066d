#pragma once

#include "engine/geometry.h"

#include <functional>
#include <span>

namespace kelmorath {

/// A finger on the screen, in design points of the screen.
struct Touch {
    int id = 0; ///< the lowest slot that was free when it came down
    Vec2 point{};
    Vec2 previous{};
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6 };

/// How a node hears input: `node->listen({.onTouchBegan = ...})`. Whatever comes while it is off or its node is paused
/// is lost to it.
struct Listener {
    /// One finger at a time, front to back. Returning true claims the finger's moves and its end.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    /// Without it, a cancelled touch counts as ended.
    std::function<void(const Touch&)> onTouchCancelled;
    /// All fingers at once: every touch that was not swallowed, claimed or not.
    std::function<void(TouchPhase, std::span<const Touch>)> onTouches;
    std::function<void(Key)> onKeyReleased;
    /// Every step while tilt is on; in g.
    std::function<void(Vec2)> onTilt;

    bool enabled = true;
    /// Hides the touches that it claims from the listeners behind it.
    bool swallows = false;
    /// Set while its node is paused.
    bool frozen = false;
};

} // namespace kelmorath
