#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace kelmorath {

/// A decoded clip: one or two interleaved channels.
struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> data;
};

/// Decodes a whole MP3 or M4A file; nothing if it is damaged, cut short or larger than a clip may be, or once `stop`
/// is set, which it heeds within a packet. Safe on any thread.
std::optional<Samples> decodeClip(const std::string& path, const std::stop_token& stop);

} // namespace kelmorath
