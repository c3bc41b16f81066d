#pragma once

/// What the child has chosen, on its way to the later scenes. It outlasts the outing, and is not stored.
namespace kelmorath::movie {

inline bool isSelected3D = false;
inline int SelectedFlavourPopCorn = 1; ///< 1..7
inline int SelectedJuice = 1;          ///< 1..7

} // namespace kelmorath::movie
