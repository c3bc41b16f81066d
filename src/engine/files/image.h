#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmorath {

struct SavedPicture;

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

    /// Encodes and writes the file now. A failure is logged. An empty path, as of a host that has no writable folder,
    /// saves nothing, without a word: the host has said so.
    bool savePng(const std::string& path, Alpha alpha) const;
    /// The same on a thread of its own, in the order asked, while the frame is drawn and shown. `done` runs at the
    /// start of the next step, after the failure's log line if it failed; that step waits for what is left. Returns
    /// the picture being written, which is what the file will hold, whatever becomes of the write.
    SavedPicture savePngLater(const std::string& path, Alpha alpha, std::function<void(bool saved)> done = {}) &&;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A picture on its way to its file.
struct SavedPicture {
    /// Null if the picture is not there, for want of memory for its pixels: it shows as an empty picture.
    std::shared_ptr<const Image> image;
    Image::Alpha alpha = Image::Alpha::Keep;

    /// What a read of the file finds, to the last bit. It takes a while: for a worker.
    Image readBack() const;
    /// The bytes of the file; nothing if it cannot be encoded.
    std::optional<std::string> png() const;
};

/// Takes a picture on the frame loop, such as a screenshot, and saves it as `Image::savePngLater` does. One that finds
/// no memory is not there: it is written nowhere, and its write fails as one short of memory does.
SavedPicture savePngLater(const std::function<Image()>& take, const std::string& path, Image::Alpha alpha,
                          std::function<void(bool saved)> done = {});

/// The picture that the last write asked for that path is writing, until that write is done or has failed: a read
/// of the path meanwhile is served from it, and never waits for the disk.
std::optional<SavedPicture> pictureBeingWritten(const std::filesystem::path& path);
/// Returns once every picture being written is on the disk, or has failed. Their outcomes are then posted to the frame
/// loop.
void waitForAllPictureWrites();

} // namespace kelmorath
