/*
 * Hands the mount callback the real path of the folder that holds "Qev", whichever of the two was
 * given.
 */
#include "host/pack.h"

#include "bridge/callbacks.h"

namespace kelmorath {

namespace fs = std::filesystem;

fs::path builtPack() {
    return PACK_DIR;
}

void mountPack(const fs::path& folder) {
    std::error_code error;
    fs::path mountPoint = fs::canonical(folder, error);
    // canonical drops a trailing slash, so "x/Qev/" ends in "Qev" too.
    if (mountPoint.filename() == "Qev") mountPoint = mountPoint.parent_path();
    if (error || !fs::is_directory(mountPoint / "Qev", error)) {
        throw std::runtime_error("no asset pack in \"" + folder.string() + "\": it has no folder Qev");
    }
    callbacks::getMountFilePath(mountPoint.string());
}

} // namespace kelmorath
