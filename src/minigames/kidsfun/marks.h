#pragma once

/// Balls, toys, balloons and the things on the road keep their state in their opacity.
namespace kelmorath::kidsfun {

inline constexpr int kInPlay = 255;
/// Hit, taken or passed: it counts no more.
inline constexpr int kSpent = 254;

} // namespace kelmorath::kidsfun
