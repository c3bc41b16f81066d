#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmorath {

/// Pixels in memory, top row first, their colours premultiplied by alpha.
struct Image {
    enum class Alpha { Keep, Drop };

    Image() = default;
    Image(int columns, int rows)
        : width(columns), height(rows), pixels(std::size_t{1} * columns * rows, kTransparent) {}

    /// The size that a PNG or JPEG file declares, without decoding it.
    static std::optional<glm::ivec2> measure(std::string_view file);
    static std::optional<Image> decode(std::string_view file);
    /// Why a file that `measure` or `decode` refuses is no picture, for its report.
    static std::string fault(std::string_view file);

    /// The pixel at a design point, counted from the lower left corner.
    Color at(int x, int y) const { return pixels.at(std::size_t{1} * (height - 1 - y) * width + x); }

    /// A failure is logged.
    bool savePng(const std::string& path, Alpha alpha) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace kelmorath
