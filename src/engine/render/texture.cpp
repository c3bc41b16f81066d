#include "engine/render/texture.h"

#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/workers.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <new>
#include <span>
#include <utility>

namespace kelmorath {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr std::string_view kDamaged = "not a whole PNG or JPEG picture";

int waitsForDecoding = 0;
int uploadsWhileDrawing = 0;
/// Whether the cache is handing GL what is ready, rather than a frame what it draws.
bool uploadingAhead = false;

/// Blue first where GL takes that: Mesa's software renderer draws only such textures on its fast path.
GLenum uploadFormat() {
    static const bool blueFirst = std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)))
                                      .find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    return blueFirst ? GL_BGRA_EXT : GL_RGBA;
}

void putInOrder(Image& image, GLenum format) {
    if (format == GL_RGBA) return;
    for (Color& pixel : image.pixels) std::swap(pixel.r, pixel.b);
}

struct Decoded {
    std::optional<Image> image;
    bool opaque = false;
    Rect ink;
    /// No image, for want of the memory to make it: there may be room at the next ask.
    bool shortOfMemory = false;
};

const std::error_code kNoMemory = std::make_error_code(std::errc::not_enough_memory);

/// What `make` prepares, or the word that there was no memory for it.
template <class Make>
Decoded preparedIfThereIsRoom(const Make& make) {
    try {
        return make();
    } catch (const std::bad_alloc&) {
        return {.shortOfMemory = true};
    }
}

/// The hull of the pixels that show, and a clear one all round, in pixels from the top left corner. Never empty.
Rect inkOf(const Image& image) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    Rect hull;
    for (int row = 0; row < image.height; ++row) {
        const auto line = std::span(image.pixels).subspan(std::size_t{1} * row * image.width, image.width);
        const auto first = std::find_if(line.begin(), line.end(), shows);
        const auto last = std::find_if(line.rbegin(), std::make_reverse_iterator(first), shows).base();
        hull = hull.united({{first - line.begin(), row}, {last - first, 1}});
    }
    if (hull.empty()) return {{0, 0}, {1, 1}};
    const Vec2 low = glm::max(hull.origin - 1.F, 0.F);
    return {low, glm::min(hull.origin + hull.size + 1.F, Vec2(image.width, image.height)) - low};
}

Image cropped(Image image, glm::ivec2 corner, glm::ivec2 size) {
    if (size == glm::ivec2(image.width, image.height)) return image;
    Image part(size.x, size.y);
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(image.pixels.begin() + (corner.y + row) * image.width + corner.x, size.x,
                    part.pixels.begin() + row * size.x);
    }
    return part;
}

/// Many pictures are a small thing on a large clear canvas, so only their ink is kept.
Decoded prepared(std::optional<Image> whole, GLenum format) {
    if (!whole) return {};
    const Vec2 size(whole->width, whole->height);
    const Rect ink = inkOf(*whole);
    const bool opaque = std::ranges::all_of(whole->pixels, [](Color pixel) { return pixel.a == 255; });
    Image image = cropped(std::move(*whole), ink.origin, ink.size);
    putInOrder(image, format);
    return {std::move(image), opaque, {Vec2(ink.left(), size.y - ink.top()) / size, ink.size / size}};
}

} // namespace

struct Texture::Decoding {
    std::future<Decoded> result;
};

Texture::Texture(int width, int height) : size_(width, height) {
    if (width <= 0 || height <= 0) return;
    upload(size_, nullptr);
    uploaded_.ink = kWhole;
}

Texture::Texture(const std::string& name) : name_(name) {
    // Straight from the pixels of a picture that the game is saving, which the disk may never hold.
    if (const auto picture = pictureBeingWritten(name)) {
        prepare(*picture);
        return;
    }
    auto file = assets().read(name, kPictureFile);
    missing_ = !file;
    if (!file) return;
    const auto size = Image::measure(*file);
    if (!size) {
        assets().reportMissing(name, Image::fault(*file));
        return;
    }
    size_ = *size;
    decoding_ = std::make_unique<Decoding>();
    decoding_->result =
        workers().start([name, bytes = std::move(*file), format = uploadFormat(), poster = EnginePoster()] {
            Decoded decoded = preparedIfThereIsRoom([&] { return prepared(Image::decode(bytes), format); });
            // So that a run which never draws it hears of it too.
            if (decoded.shortOfMemory) {
                poster.post([name] { assets().note(name, kNoMemory); });
            } else if (!decoded.image) {
                poster.post([name] { assets().reportMissing(name, kDamaged); });
            }
            return decoded;
        });
}

Texture::Texture(const SavedPicture& picture, std::string name) : name_(std::move(name)) {
    prepare(picture);
}

Texture::~Texture() {
    if (uploaded_.id != 0) glDeleteTextures(1, &uploaded_.id);
}

const Texture::Uploaded& Texture::uploaded() {
    if (decoding_) {
        if (decoding_->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ++waitsForDecoding;
        const Decoded decoded = std::exchange(decoding_, nullptr)->result.get();
        if (decoded.image) {
            if (!uploadingAhead) ++uploadsWhileDrawing;
            upload({decoded.image->width, decoded.image->height}, decoded.image->pixels.data());
            uploaded_.opaque = decoded.opaque;
            uploaded_.ink = decoded.ink;
        } else if (decoded.shortOfMemory) {
            // As for a file that could not be read: the cache makes it afresh at the next ask.
            missing_ = true;
            assets().note(name_, kNoMemory);
        } else {
            assets().reportMissing(name_, kDamaged);
        }
    }
    return uploaded_;
}

bool Texture::decoded() const {
    return !handedToGL() && decoding_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int Texture::waits() {
    return waitsForDecoding;
}

int Texture::lateUploads() {
    return uploadsWhileDrawing;
}

void Texture::prepare(const SavedPicture& picture) {
    // The empty picture, as for a missing file.
    missing_ = !picture.image;
    if (missing_) return;
    size_ = {picture.image->width, picture.image->height};
    decoding_ = std::make_unique<Decoding>();
    decoding_->result = workers().start([picture, format = uploadFormat()] {
        return preparedIfThereIsRoom([&] { return prepared(picture.readBack(), format); });
    });
}

void Texture::upload(glm::ivec2 size, const Color* pixels) {
    glGenTextures(1, &uploaded_.id);
    glBindTexture(GL_TEXTURE_2D, uploaded_.id);
    glTexImage2D(GL_TEXTURE_2D, 0, uploadFormat(), size.x, size.y, 0, uploadFormat(), GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setSmooth(true);
}

void Texture::setSmooth(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, uploaded().id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

void Texture::write(glm::ivec2 corner, Image image) {
    putInOrder(image, uploadFormat());
    glBindTexture(GL_TEXTURE_2D, uploaded().id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, uploadFormat(), GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    auto& texture = textures_[name];
    if (!texture || texture->missing()) {
        texture = std::make_shared<Texture>(name);
        if (!texture->handedToGL()) decoding_.push_back(texture);
    }
    return texture;
}

void TextureCache::uploadDecoded(Seconds budget) {
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] { return std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count(); };
    uploadingAhead = true;
    std::erase_if(decoding_, [&](const std::weak_ptr<Texture>& asked) {
        const auto texture = asked.lock();
        if (!texture) return true;
        if (!texture->decoded() || spent() > budget) return false;
        texture->uploaded();
        return true;
    });
    uploadingAhead = false;
}

} // namespace kelmorath
