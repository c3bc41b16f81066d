#include "engine/render/texture.h"

#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/workers.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/common.hpp>

#include <algorithm>
#include <span>
#include <utility>

namespace kelmorath {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr std::string_view kDamaged = "not a whole PNG or JPEG picture";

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
};

/// The hull of the pixels that show, and one more all round for the filter's sake.
Rect inkOf(const Image& image) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    const Vec2 size(image.width, image.height);
    Vec2 low = size;
    Vec2 high{};
    for (int row = 0; row < image.height; ++row) {
        const auto line = std::span(image.pixels).subspan(std::size_t{1} * row * image.width, image.width);
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first == line.end()) continue;
        const auto last = std::find_if(line.rbegin(), line.rend(), shows).base();
        const int y = image.height - 1 - row;
        low = glm::min(low, Vec2(first - line.begin(), y));
        high = glm::max(high, Vec2(last - line.begin(), y + 1));
    }
    if (high.x == 0) return {};
    low = glm::max(low - 1.F, 0.F);
    high = glm::min(high + 1.F, size);
    return {low / size, (high - low) / size};
}

Decoded decode(std::string_view file, GLenum format) {
    Decoded decoded{.image = Image::decode(file)};
    if (decoded.image) {
        decoded.opaque = std::ranges::all_of(decoded.image->pixels, [](Color pixel) { return pixel.a == 255; });
        decoded.ink = inkOf(*decoded.image);
        putInOrder(*decoded.image, format);
    }
    return decoded;
}

} // namespace

struct Texture::Decoding {
    std::future<Decoded> result;
};

Texture::Texture(int width, int height) : size_(width, height) {
    if (width <= 0 || height <= 0) return;
    upload(nullptr);
    uploaded_.ink = kWhole;
}

Texture::Texture(const std::string& name) : name_(name) {
    auto file = assets().read(name);
    if (!file) return;
    const auto size = Image::measure(*file);
    if (!size) {
        assets().reportMissing(name, kDamaged);
        return;
    }
    size_ = *size;
    decoding_ = std::make_unique<Decoding>();
    decoding_->result =
        workers().start([bytes = std::move(*file), format = uploadFormat()] { return decode(bytes, format); });
}

Texture::~Texture() {
    if (uploaded_.id != 0) glDeleteTextures(1, &uploaded_.id);
}

const Texture::Uploaded& Texture::uploaded() {
    if (decoding_) {
        const Decoded decoded = std::exchange(decoding_, nullptr)->result.get();
        if (decoded.image) {
            upload(decoded.image->pixels.data());
            uploaded_.opaque = decoded.opaque;
            uploaded_.ink = decoded.ink;
        } else {
            assets().reportMissing(name_, kDamaged);
        }
    }
    return uploaded_;
}

void Texture::upload(const Color* pixels) {
    glGenTextures(1, &uploaded_.id);
    glBindTexture(GL_TEXTURE_2D, uploaded_.id);
    glTexImage2D(GL_TEXTURE_2D, 0, uploadFormat(), size_.x, size_.y, 0, uploadFormat(), GL_UNSIGNED_BYTE, pixels);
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
    if (!texture) texture = std::make_shared<Texture>(name);
    return texture;
}

} // namespace kelmorath
