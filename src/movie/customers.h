#pragma once

#include "engine/skeleton/skeleton.h"

namespace kelmorath::movie {

inline constexpr int kCustomerTrack = 1;

/// Who is shown, and the animations that he or she passes the time with.
struct Character {
    const char* skeleton;
    std::span<const char* const> idles;
};

inline constexpr const char* kBoyIdles[] = {"Idle_EB", "Idle", "Idle2", "Idle_EB"};
inline constexpr const char* kEllenaIdles[] = {"Idle_EB", "Idle", "Happy", "Left", "Idle_EB"};
inline constexpr Character kBoy{"Boy_movie_ view", kBoyIdles};
inline constexpr Character kEllena{"Ellena", kEllenaIdles};

/// Idling, and without the 3D glasses.
Skeleton* addCustomer(Node* parent, const Character& who, float scale, Vec2 position, int z);

} // namespace kelmorath::movie
