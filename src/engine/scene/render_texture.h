#pragma once

#include "engine/files/image.h"
#include "engine/scene/sprite.h"

namespace kelmorath {

/// A sprite whose picture is painted by drawing nodes into it. It starts transparent, and keeps what is painted.
class RenderTexture final : public Sprite {
public:
    /// A pixel for each design point.
    explicit RenderTexture(Vec2 size);
    ~RenderTexture() override;

    /// Sends all drawing into the texture for as long as it lives. Many stamps under one are a single draw call.
    class [[nodiscard]] Painting {
    public:
        explicit Painting(RenderTexture& canvas);
        Painting(const Painting&) = delete;
        ~Painting();

    private:
        RenderTexture& canvas_;
    };

    /// Draws a node and its children by its own transform, not its parents'.
    void paint(Node& node, ColorMask mask = {});
    void clear(Color color = kTransparent);

    /// The whole picture, upright.
    Image image();
    /// A block, from its lower left pixel.
    Image read(glm::ivec2 corner, glm::ivec2 size);
    /// Saves the whole picture as `Image::savePngLater` does. With no memory for its pixels, the picture is not there.
    SavedPicture savePngLater(const std::string& path, Image::Alpha alpha, std::function<void(bool saved)> done = {});

private:
    Renderer::Target target_;
    std::shared_ptr<Texture> surface_;
    int paintings_ = 0;
};

/// Draws a node, by its own transform, into a window-sized PNG without alpha in the writable folder.
/// False, with a log line, if the file cannot be written.
bool saveScreenshot(Node& node, const std::string& fileName);
/// The same, written off the frame loop; `done` is told on it whether the file was written. Returns the picture
/// being written, to be shown whatever becomes of the write; with no memory for it, it is not there.
SavedPicture saveScreenshotLater(Node& node, const std::string& fileName, std::function<void(bool saved)> done);

} // namespace kelmorath
