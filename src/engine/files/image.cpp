#include "engine/files/image.h"

#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/log.h"
#include "engine/threads.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace kelmorath {
namespace {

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

/// The size that the file's header tells, or none.
glm::ivec2 declaredSize(std::string_view file) {
    glm::ivec2 size{};
    if (isPng(file)) {
        if (Png png; png.open(file)) size = {png.width, png.height};
        return size;
    }
    const Jpeg jpeg(tjInitDecompress());
    int sampling = 0;
    if (tjDecompressHeader2(jpeg.get(), const_cast<unsigned char*>(bytesOf(file)), file.size(), &size.x, &size.y,
                            &sampling) != 0) {
        return {};
    }
    return size;
}

/// A premultiplied channel as a PNG file holds it, and back: the two ways need not meet at the same value.
int unpremultiplied(int channel, int alpha) {
    return alpha != 0 && alpha != 255 ? std::min(channel * 255 / alpha, 255) : channel;
}

std::uint8_t premultiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

bool decodePng(std::string_view file, Image& image) {
    Png png;
    if (!png.open(file)) return false;
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return false;
    if (!hasAlpha) return true;
    for (Color& pixel : image.pixels) {
        const auto scaled = [&](int channel) { return premultiplied(channel, pixel.a); };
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

/// A PNG file, or why there is none.
struct Encoded {
    std::string file;
    std::string failure;
};

Encoded encodePng(const Image& image, Image::Alpha alpha) {
    const bool keepAlpha = alpha == Image::Alpha::Keep;
    std::vector<std::uint8_t> rows(image.pixels.size() * (keepAlpha ? 4 : 3));
    std::uint8_t* out = rows.data();
    for (const Color pixel : image.pixels) {
        for (const int channel : {pixel.r, pixel.g, pixel.b}) {
            *out++ = static_cast<std::uint8_t>(keepAlpha ? unpremultiplied(channel, pixel.a) : channel);
        }
        if (keepAlpha) *out++ = pixel.a;
    }

    Png png;
    png.width = image.width;
    png.height = image.height;
    png.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, rows.data(), 0, nullptr))
        return {.failure = png.message};
    file.resize(size);
    return {.file = std::move(file)};
}

constexpr std::string_view kNoMemory = "not enough memory";

/// Why the picture could not be written to the path; empty if it was.
std::string writePng(const Image& image, const std::string& path, Image::Alpha alpha) {
    std::string failure;
    // One that there is no memory to encode is a write that fails, as on a full disk.
    try {
        const Encoded png = encodePng(image, alpha);
        const std::error_code error = png.failure.empty() ? writeWholeFile(path, png.file) : std::error_code();
        if (png.failure.empty() && !error) return {};
        failure = error ? error.message() : png.failure;
    } catch (const std::bad_alloc&) {
        failure = kNoMemory;
    }
    return fmt::format("cannot write \"{}\": {}", path, failure);
}

std::string writePng(const SavedPicture& picture, const std::string& path) {
    if (!picture.image) return fmt::format("cannot write \"{}\": {}", path, kNoMemory);
    return writePng(*picture.image, path, picture.alpha);
}

std::string normalPath(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

/// Writes pictures on a thread of its own, in the order asked, and knows the paths that it has yet to write.
class PictureWriter {
public:
    struct Job {
        SavedPicture picture;
        std::string path;
        std::function<void(bool saved)> done;
        EnginePoster poster;
    };

    void add(Job job) {
        const std::scoped_lock lock(mutex_);
        Pending& pending = pending_[normalPath(job.path)];
        ++pending.writes;
        pending.newest = job.picture;
        jobs_.push_back(std::move(job));
        wake_.notify_all();
    }

    std::optional<SavedPicture> newest(const std::filesystem::path& path) {
        const std::scoped_lock lock(mutex_);
        if (pending_.empty()) return std::nullopt;
        const auto pending = pending_.find(normalPath(path));
        if (pending == pending_.end()) return std::nullopt;
        return pending->second.newest;
    }

    void waitForAll() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return pending_.empty(); });
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            std::string failure = writePng(job.picture, job.path);
            // Log lines and the game's callbacks belong to the frame loop.
            job.poster.post([failure = std::move(failure), done = std::move(job.done)] {
                if (!failure.empty()) logLine("{}", failure);
                if (done) done(failure.empty());
            });
            lock.lock();
            if (--pending_[normalPath(job.path)].writes == 0) pending_.erase(normalPath(job.path));
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    /// The writes yet to end for each path, and the picture that the last of them writes.
    struct Pending {
        int writes = 0;
        SavedPicture newest;
    };
    std::map<std::string, Pending> pending_;
    std::jthread thread_ =
        startThread("a thread to write pictures", [this](const std::stop_token& stop) { work(stop); });
};

PictureWriter& pictureWriter() {
    // Never destroyed, nor its thread joined: the frame loop may still be asking for writes as the process exits.
    static auto* const writer = new PictureWriter;
    return *writer;
}

} // namespace

std::optional<glm::ivec2> Image::measure(std::string_view file) {
    const glm::ivec2 size = declaredSize(file);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestPictureSide) return std::nullopt;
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
    if (const glm::ivec2 size = declaredSize(file); std::max(size.x, size.y) > kLongestPictureSide) {
        return fmt::format("larger than {} pixels on a side, the most for a picture", kLongestPictureSide);
    }
    return "not a whole PNG or JPEG picture";
}

bool Image::savePng(const std::string& path, Alpha alpha) const {
    if (path.empty()) return false;
    const std::string failure = writePng(*this, path, alpha);
    if (!failure.empty()) logLine("{}", failure);
    return failure.empty();
}

SavedPicture Image::savePngLater(const std::string& path, Alpha alpha, std::function<void(bool saved)> done) && {
    return kelmorath::savePngLater([this] { return std::move(*this); }, path, alpha, std::move(done));
}

SavedPicture savePngLater(const std::function<Image()>& take, const std::string& path, Image::Alpha alpha,
                          std::function<void(bool saved)> done) {
    SavedPicture picture{.alpha = alpha};
    try {
        picture.image = std::make_shared<const Image>(take());
    } catch (const std::bad_alloc&) {
        // Its write still takes its turn, so that the outcomes come in the order asked.
    }
    if (path.empty()) {
        if (done) EnginePoster().post([done = std::move(done)] { done(false); });
    } else {
        pictureWriter().add({.picture = picture, .path = path, .done = std::move(done)});
    }
    return picture;
}

Image SavedPicture::readBack() const {
    if (!image) return {};
    Image read = *image;
    for (Color& pixel : read.pixels) {
        const auto kept = [&](int channel) { return premultiplied(unpremultiplied(channel, pixel.a), pixel.a); };
        pixel = alpha == Image::Alpha::Drop ? Color{pixel.r, pixel.g, pixel.b, 255}
                                            : Color{kept(pixel.r), kept(pixel.g), kept(pixel.b), pixel.a};
    }
    return read;
}

std::optional<std::string> SavedPicture::png() const {
    if (!image) return std::nullopt;
    Encoded png = encodePng(*image, alpha);
    if (!png.failure.empty()) return std::nullopt;
    return std::move(png.file);
}

std::optional<SavedPicture> pictureBeingWritten(const std::filesystem::path& path) {
    return pictureWriter().newest(path);
}

void waitForAllPictureWrites() {
    pictureWriter().waitForAll();
}

} // namespace kelmorath
