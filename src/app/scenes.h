#pragma once

#include "toolkit/scene_table.h"

namespace kelmorath {

/// Every scene of the game.
std::span<const SceneEntry> allScenes();

} // namespace kelmorath
