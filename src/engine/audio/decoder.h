#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <system_error>
#include <vector>

namespace kelmorath {

/// A decoded clip: one or two interleaved channels.
struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> data;
};

/// A clip's samples, or nothing and whether that is because the file could not be read or is longer than a clip may be
/// once decoded.
struct DecodedClip {
    std::optional<Samples> samples;
    bool tooLong = false;
    /// Why the file could not be opened or read to its end, as readFile tells it, or `not_enough_memory` where the
    /// decoder found no room. Empty where it was read, whole or until it was found wrong.
    std::error_code unread;
};

/// Decodes a whole MP3 or M4A file; nothing if it cannot be read, is damaged, cut short, larger than a clip's file or
/// longer than a clip may be once decoded, or once `stop` is set, which it heeds within a packet. A clip whose start
/// tells a length past that is not decoded at all, and one that runs on past it is decoded no further. Safe on any
/// thread.
DecodedClip decodeClip(const std::string& path, const std::stop_token& stop);

} // namespace kelmorath
