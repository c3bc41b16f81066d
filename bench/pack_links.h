#pragma once

#include "engine/files/assets.h"

#include <filesystem>

namespace kelmorath {

/// Mounts a folder of links to the mounted pack's files, in which a file of the bench's own can take the place of one.
inline void mountLinksToThePack(const std::filesystem::path& folder) {
    const std::filesystem::path pack = assets().searchPath();
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
        std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    }
    assets().setSearchPath(folder);
}

} // namespace kelmorath
