#pragma once

#include "engine/scene/sprite.h"

namespace kelmorath::beach {

/// The painted flag, in the lower left corner of a window-sized picture in the writable folder.
inline constexpr const char* kFlagFile = "Photo_click_0.png";

/// Saves a screenshot of the view, cuts it to the mask's outline, and loads that. Null, with a log line, if either file
/// cannot be written: what an earlier screenshot or visit left under the same name is not this flag.
std::shared_ptr<Texture> photographFlag(Node& view, Sprite& mask);

/// Cuts the picture to the mask's outline and saves it as `kFlagFile`; `x` and `y` shift the cut. Both sprites keep the
/// blends that this gives them. Returns the result at the mask's place, or null if it cannot be written.
std::shared_ptr<Sprite> maskedSpriteWithSprite(Sprite& picture, Sprite& mask, float x, float y);

} // namespace kelmorath::beach
