#pragma once

/// The skeleton that three of the phases share, and its animations. Left and right are the screen's here, and the
/// father's own in the animations' names.
namespace kelmorath::babycare::father {

inline constexpr const char* kSkeleton = "1_2_4";

inline constexpr const char* kIdle = "p_34_35_idle_iblink";
inline constexpr const char* kStill = "p_34_35_idle";
inline constexpr const char* kUp = "p_34_35_mom_with_baby_take_up_i_blink";
inline constexpr const char* kDown = "p_34_35_mom_with_baby_take_Down_i_blink";
inline constexpr const char* kDownLeft = "p_34_35_mom_with_baby_take_right_down_i_blink";
inline constexpr const char* kDownRight = "p_34_35_mom_with_baby_take_left_down_i_blink";
inline constexpr const char* kToLeft = "p_34_35_idle_to_right";
inline constexpr const char* kFromLeft = "p_34_35_right_to_idle";
inline constexpr const char* kToRight = "p_34_35_idle_to_left";
inline constexpr const char* kFromRight = "p_34_35_left_to_idle";

} // namespace kelmorath::babycare::father
