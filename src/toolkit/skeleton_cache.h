#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace kelmorath {

/// Loads a skeleton the first time that its atlas is asked for, and again while it is not whole. The store keeps a
/// record of the cache, but is never trusted: the process may have been killed between two of its writes.
std::shared_ptr<const SkeletonData> cachedSkeletonData(const std::string& jsonFile, const std::string& atlasFile);

/// At launch: empties the cache, and clears what the last run recorded of it.
void resetSkeletonCache();

} // namespace kelmorath
