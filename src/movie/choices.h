#pragma once

#include "engine/starting_values.h"

/// What the child has chosen, on its way to the later scenes. It outlasts the outing, and is not stored.
namespace kelmorath::movie {

inline bool isSelected3D = startsAt(isSelected3D, false);
inline int SelectedFlavourPopCorn = startsAt(SelectedFlavourPopCorn, 1); ///< 1..7
inline int SelectedJuice = startsAt(SelectedJuice, 1);                   ///< 1..7

} // namespace kelmorath::movie
