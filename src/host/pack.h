#pragma once

#include <filesystem>

namespace kelmorath {

/// The pack that this build made.
std::filesystem::path builtPack();

/// Mounts a pack as the Java side mounts the expansion file. `folder` holds the pack's "Qev", or is that folder.
/// Throws if it is neither.
void mountPack(const std::filesystem::path& folder);

} // namespace kelmorath
