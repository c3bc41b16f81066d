#pragma once

#include "engine/clock.h"
#include "engine/geometry.h"

#include <deque>

#include <memory>
#include <string>
#include <unordered_map>

namespace kelmorath {

struct Image;
struct SavedPicture;

/// A picture that the renderer can draw, or draw into. Its rows run from the top down.
class Texture {
public:
    /// For its maker to fill. With a side of 0 it is the empty picture.
    Texture(int width, int height);
    /// From an asset. The size is known at once; a worker decodes the pixels in time for the first drawing.
    explicit Texture(const std::string& name);
    /// From a picture on its way to its file, as the file will hold it, and named after that file. It never looks at
    /// the disk, so it shows whatever becomes of the write. A worker prepares the pixels. One that is not there is the
    /// empty picture, as for a missing file.
    Texture(const SavedPicture& picture, std::string name);
    Texture(const Texture&) = delete;
    ~Texture();

    /// The file that it came from, if any.
    const std::string& name() const { return name_; }
    /// Its file could not be read, or its pixels had no room, which may change; a damaged one is not missing.
    bool missing() const { return missing_; }
    Vec2 size() const { return size_; }

    /// Smooth by default; otherwise the nearest pixel is taken.
    void setSmooth(bool smooth);
    /// Overwrites the pixels of one that its maker fills, from a top left corner on.
    void write(glm::ivec2 corner, Image image);

    /// What the renderer needs to know. Asking for it waits for the pixels and hands them to GL.
    struct Uploaded {
        unsigned id = 0;
        bool opaque = false;
        /// The part that GL holds, in fractions of the size from the lower left corner. The rest is transparent.
        Rect ink;
    };
    const Uploaded& uploaded();
    /// Whether GL has all that it will get: the pixels, or the word that there are none.
    bool handedToGL() const { return decoding_ == nullptr; }
    /// Whether the pixels are ready for GL, and have not been handed to it yet.
    bool decoded() const;
    /// Since the start: how often the frame loop had to wait for a worker to finish a picture, as it does for one that
    /// is asked for only when it is to be drawn.
    static int waits();
    /// Since the start: how often a frame had to hand GL a picture when it first drew it.
    static int lateUploads();

private:
    struct Decoding;

    void prepare(const SavedPicture& picture);
    void upload(glm::ivec2 size, const Color* pixels);

    std::string name_;
    glm::ivec2 size_{};
    std::unique_ptr<Decoding> decoding_;
    Uploaded uploaded_;
    bool missing_ = false;
};

/// Shares each picture among the sprites that show it.
class TextureCache {
public:
    /// The empty picture, if the file is missing or damaged. A missing one is looked for again at every ask.
    std::shared_ptr<Texture> get(const std::string& name);
    /// Forgets every picture. Those on show live on through their sprites.
    void clear() { textures_.clear(); }
    /// Hands GL the pictures that the workers have finished, for as long as the budget lasts, so that the frame
    /// which first draws one need not: a scene asks for its pictures when it is built, and shows them a fade later.
    void uploadDecoded(Seconds budget);

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    /// Asked for, and not handed to GL yet, oldest first.
    std::deque<std::weak_ptr<Texture>> decoding_;
};

TextureCache& textures();

} // namespace kelmorath
