#pragma once

#include "engine/files/image.h"
#include "engine/scene/sprite.h"

namespace kelmorath::beach {

/// The painted flag, in the lower left corner of a window-sized picture in the writable folder.
inline constexpr const char* kFlagFile = "Photo_click_0.png";

/// Saves a screenshot of the view, cuts it to the mask's outline, and loads that, all from the pictures being written
/// and never from what an earlier screenshot or visit left under the same names. A file that cannot be written is
/// logged at the next step; the flag lives on in memory all the same.
std::shared_ptr<Texture> photographFlag(Node& view, Sprite& mask);

/// A picture cut to a mask's outline, at the mask's place, and the picture being saved of it.
struct FlagCut {
    std::shared_ptr<Sprite> sprite;
    SavedPicture saved;
};

/// Cuts the picture to the mask's outline and saves it as `kFlagFile`; `x` and `y` shift the cut. Both sprites keep the
/// blends that this gives them. A failed write is logged at the next step.
FlagCut maskedSpriteWithSprite(Sprite& picture, Sprite& mask, float x, float y);

} // namespace kelmorath::beach
