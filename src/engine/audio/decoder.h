#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelmorath {

/// A decoded clip: one or two interleaved channels.
struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> data;
};

/// Decodes a whole MP3 or M4A file; nothing if it is damaged or cut short. Safe on any thread.
std::optional<Samples> decodeClip(const std::string& path);

} // namespace kelmorath
