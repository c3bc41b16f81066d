#pragma once

#include "engine/starting_values.h"

namespace kelmorath::race {

/// The level that is running, 1..4, and so the one that Replay rebuilds.
inline int which_car_level = startsAt(which_car_level, 1);
/// The lives lost in it.
inline int carblast_cnt = startsAt(carblast_cnt, 0);
/// The failed popup is up, and has not been answered.
inline bool IsLevelFailed = startsAt(IsLevelFailed, false);

} // namespace kelmorath::race
