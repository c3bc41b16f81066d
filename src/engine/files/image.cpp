#include "engine/files/image.h"

#include "engine/files/assets.h"
#include "engine/log.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace kelmorath {
namespace {

constexpr int kLongestSide = 8192;

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    bool open(std::string_view file) { return png_image_begin_read_from_memory(this, file.data(), file.size()) != 0; }
};

using Jpeg = std::unique_ptr<void, decltype([](tjhandle handle) { tjDestroy(handle); })>;

bool isPng(std::string_view file) {
    return file.starts_with("\x89PNG");
}

const unsigned char* bytesOf(std::string_view file) {
    return reinterpret_cast<const unsigned char*>(file.data());
}

bool decodePng(std::string_view file, Image& image) {
    Png png;
    if (!png.open(file)) return false;
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
    if (!hasAlpha) return true;
    for (Color& pixel : image.pixels) {
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return true;
}

/// What a JPEG's markers say before its first scan.
struct JpegLayout {
    int channels = 0;   ///< 0 if it has no frame header
    bool adobe = false; ///< Adobe's files store inks inverted: 255 is no ink
};

JpegLayout layoutOf(std::string_view file) {
    constexpr unsigned kStartOfScan = 0xDA;
    constexpr unsigned kAdobe = 0xEE;
    // Frame headers, less the markers that share their range: tables of codes and of arithmetic coding, and JPG.
    const auto isFrame = [](unsigned marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    const auto byte = [&](std::size_t at) -> unsigned {
        return at < file.size() ? static_cast<unsigned char>(file[at]) : 0;
    };
    JpegLayout layout;
    for (std::size_t at = 2; at + 4 <= file.size() && byte(at) == 0xFF;) {
        const unsigned marker = byte(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = byte(at + 2) << 8U | byte(at + 3);
        if (marker == kStartOfScan || length < 2) break;
        const std::string_view segment = file.substr(at + 4, length - 2);
        if (marker == kAdobe && segment.starts_with("Adobe")) layout.adobe = true;
        if (isFrame(marker) && segment.size() >= 6) layout.channels = static_cast<unsigned char>(segment[5]);
        at += 2 + length;
    }
    return layout;
}

/// Inks to light, as on white paper.
void fromInks(Image& image, bool inverted) {
    for (Color& pixel : image.pixels) {
        const auto left = [&](std::uint8_t ink) { return inverted ? ink : 255 - ink; };
        const int paper = left(pixel.a);
        const auto light = [&](std::uint8_t ink) { return static_cast<std::uint8_t>((left(ink) * paper + 127) / 255); };
        pixel = {light(pixel.r), light(pixel.g), light(pixel.b), 255};
    }
}

bool decodeJpeg(std::string_view file, Image& image) {
    const Jpeg jpeg(tjInitDecompress());
    int width = 0;
    int height = 0;
    int sampling = 0;
    int space = 0;
    if (tjDecompressHeader3(jpeg.get(), bytesOf(file), file.size(), &width, &height, &sampling, &space) != 0) {
        return false;
    }
    // Cyan, magenta, yellow and black come out in place of red, green, blue and alpha.
    const bool inks = space == TJCS_CMYK || space == TJCS_YCCK;
    if (tjDecompress2(jpeg.get(), bytesOf(file), file.size(), reinterpret_cast<unsigned char*>(image.pixels.data()),
                      image.width, 0, image.height, inks ? TJPF_CMYK : TJPF_RGBA, TJFLAG_STOPONWARNING) != 0) {
        return false;
    }
    if (inks) fromInks(image, layoutOf(file).adobe);
    return true;
}

} // namespace

std::optional<glm::ivec2> Image::measure(std::string_view file) {
    glm::ivec2 size{};
    if (isPng(file)) {
        if (Png png; png.open(file)) size = {png.width, png.height};
    } else {
        const Jpeg jpeg(tjInitDecompress());
        int sampling = 0;
        if (tjDecompressHeader2(jpeg.get(), const_cast<unsigned char*>(bytesOf(file)), file.size(), &size.x, &size.y,
                                &sampling) != 0) {
            return std::nullopt;
        }
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
    return size;
}

std::optional<Image> Image::decode(std::string_view file) {
    const auto size = measure(file);
    if (!size) return std::nullopt;
    Image image(size->x, size->y);
    if (!(isPng(file) ? decodePng(file, image) : decodeJpeg(file, image))) return std::nullopt;
    return image;
}

std::string Image::fault(std::string_view file) {
    // Grey, red-green-blue and inks are read, whatever their markers call them.
    const int channels = isPng(file) ? 0 : layoutOf(file).channels;
    if (channels != 0 && channels != 1 && channels != 3 && channels != 4) {
        return fmt::format("a JPEG picture in a colour space of {} channels, which cannot be read", channels);
    }
    return "not a whole PNG or JPEG picture";
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    const bool keepAlpha = alpha == Alpha::Keep;
    std::vector<std::uint8_t> rows(pixels.size() * (keepAlpha ? 4 : 3));
    std::uint8_t* out = rows.data();
    for (const Color pixel : pixels) {
        const bool premultiplied = keepAlpha && pixel.a != 0 && pixel.a != 255;
        for (const int channel : {pixel.r, pixel.g, pixel.b}) {
            *out++ = static_cast<std::uint8_t>(premultiplied ? std::min(channel * 255 / pixel.a, 255) : channel);
        }
        if (keepAlpha) *out++ = pixel.a;
    }

    Png png;
    png.width = width;
    png.height = height;
    png.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, rows.data(), 0, nullptr)) {
        logLine("cannot write \"{}\": {}", path, png.message);
        return false;
    }
    return replaceFile(path, std::string_view(file).substr(0, size));
}

} // namespace kelmorath
