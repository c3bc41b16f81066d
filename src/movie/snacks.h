#pragma once

#include "engine/scene/sprite.h"

/// The cups, the tub and the glass, which several scenes show.
namespace kelmorath::movie {

inline constexpr const char* kTubPicture = "PCV_Plate_3.png";
inline constexpr const char* kShadowPicture = "popcorn_shadow_image.png";
inline constexpr const char* kTrayPicture = "plate_for_juice.png";
/// What stands on a tray is held by a point just above its foot.
inline constexpr Vec2 kFoot{0.5, 0.1};
/// How long a cup takes to go back, or to settle under a spout.
inline constexpr Seconds kSettleTime = 0.35;

/// One of three sizes of popcorn cup or juice glass, on a tray.
struct Cup {
    static constexpr int kOnTrayZ = 30;

    Sprite* body = nullptr;
    Sprite* shadow = nullptr;
    Sprite* label = nullptr;
    /// Its front, which is drawn over what it holds.
    Sprite* top = nullptr;

    /// Takes it off the tray, and returns what puts it back.
    [[nodiscard]] std::function<void()> lift() const;
};

std::string popcornPicture(int flavour);
std::string juicePicture(int juice);

/// A child in the middle of its parent's picture.
Sprite* addCentered(Sprite* parent, const std::string& picture, int z);
Sprite* addPopcorn(Sprite* tub, const std::string& picture, Vec2 position, float scale);
Sprite* addTubTop(Sprite* tub);
Sprite* addJuice(Sprite* glass, int juice, Vec2 position, Vec2 scale = {1, 0.95});
/// The offset is from the middle of the owner's lower edge.
Sprite* addShadow(Sprite* owner, Vec2 offset, float scale);

void showOnceSettled(Node* node);

} // namespace kelmorath::movie
