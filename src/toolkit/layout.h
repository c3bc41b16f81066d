#pragma once

#include "engine/scene/scene.h"
#include "engine/starting_values.h"

namespace kelmorath {

// Written by the launch and by nothing else.
inline bool isIphone5 = startsAt(isIphone5, false); ///< the wide layout; true on every device
inline bool isIphone6 = startsAt(isIphone6, false);
inline int I5_Width = startsAt(I5_Width, 0);   ///< how far side buttons move outward before their layer is squeezed
inline int I5_Height = startsAt(I5_Height, 0); ///< the same for a layer that is squeezed upright
inline float BtnScaleY = startsAt(BtnScaleY, 1);
inline float GlobalSizeX = startsAt(GlobalSizeX, 0); ///< the window in pixels
inline float GlobalSizeY = startsAt(GlobalSizeY, 0);
inline Vec2 My_ScreenSize{};

/// Where a node waits that must stay alive but out of sight.
inline constexpr Vec2 kParked{100000, 100000};

/// Stops what the node is doing and sends it there.
inline void park(Node* node) {
    node->stopActions();
    node->setPosition(kParked);
}

inline bool isLandscape() {
    return windowSize().x > windowSize().y;
}

/// The window in design points over the size that layouts are written for. The launch makes the two equal, so scenes
/// give their positions and scales as they are, and only the toolkit's own effects ask.
inline Vec2 designFactors() {
    const Vec2 window = windowSize();
    return window / Vec2(window.x < window.y ? 768 : 1024, window.x > window.y ? 768 : 1024);
}

inline float averageDesignScale() {
    return (designFactors().x + designFactors().y) / 2;
}

/// Scales a node by the two design factors.
inline void stretch(Node& node) {
    node.setScale(designFactors().x, designFactors().y);
}

/// Where a scene's home button stands, until the squeeze brings it on screen.
inline Vec2 homeButtonPlace() {
    return {60 - I5_Width, windowSize().y - 60};
}

} // namespace kelmorath
