#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace kelmorath {

/// Where a kind of number in the pack must lie. One outside it, or one that is not finite, makes its file damaged.
struct Range {
    double least, most;
    const char* kind;

    /// Throws, naming the number and its kind, where it does not belong.
    float check(double number) const {
        if (!(number >= least && number <= most)) {
            throw std::runtime_error(fmt::format("{} is out of range for {}", number, kind));
        }
        return static_cast<float>(number);
    }
};

constexpr Range kLength{-1e5, 1e5, "a length"};
constexpr Range kAngle{-36'000, 36'000, "an angle"};
constexpr Range kScale{-1'000, 1'000, "a scale"};
constexpr Range kTime{0, 3'600, "a time"};
constexpr Range kShade{0, 1, "a colour"};

/// The most pixels on either side of a picture. A larger one is damaged, and is not decoded.
constexpr int kLongestPictureSide = 8192;

/// The most bytes of one of the texts. A longer one shows as a blank, as one that is missing does.
constexpr std::size_t kLongestText = 2'000;

/// The most shapes that a body of a physics shape file may have, and all its bodies together. A file with more is
/// damaged: Box2D pairs each shape with every other that it overlaps, so that a pile of them outlasts a frame.
constexpr std::size_t kMostShapesOfABody = 64;
constexpr std::size_t kMostShapesOfAFile = 256;

/// The most square points that the particles of a system may cover at once, as squares of their widths: four
/// windows of 1024 x 768. A system that may cover more is damaged, as each particle is filled in every frame.
constexpr double kMostParticleCover = 4.0 * 1024 * 768;

/// The most bytes that a kind of file may hold. One that holds more is damaged, and no more of it is read.
struct FileSize {
    std::uintmax_t most;
    const char* kind;
};

constexpr std::uintmax_t kMegabyte = 1 << 20;

// Each far above the largest of its kind that the game has: a picture of 4096 x 4096 that does not compress at all
// is 64 MB, and a tune of half an hour at MP3's highest rate 69 MB.
constexpr FileSize kPictureFile{256 * kMegabyte, "a picture"};
constexpr FileSize kClipFile{128 * kMegabyte, "a clip"};
constexpr FileSize kFontFile{64 * kMegabyte, "a font"};
constexpr FileSize kSkeletonFile{16 * kMegabyte, "a skeleton"};
constexpr FileSize kAtlasFile{4 * kMegabyte, "an atlas"};
constexpr FileSize kPropertyListFile{16 * kMegabyte, "a property list"};
constexpr FileSize kStoreFile{16 * kMegabyte, "the store"};
/// For a reader that names no kind: the largest of them.
constexpr FileSize kAnyFile{kPictureFile.most, "a file"};

/// The most bytes of 16-bit samples that a clip may decode to: ten minutes of stereo at 48 kHz, MP3's highest rate, or
/// twenty at 24 kHz. One that would take more is too long, and is decoded no further.
constexpr std::uintmax_t kDecodedClipBytes = 112 * kMegabyte;

} // namespace kelmorath
