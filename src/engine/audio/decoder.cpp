#include "engine/audio/decoder.h"

#include "engine/files/assets.h"
#include "engine/files/ranges.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

namespace kelmorath {
namespace {

template <class T, void (*Free)(T**)>
struct Freer {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using File = Owned<AVFormatContext, avformat_close_input>;
using Codec = Owned<AVCodecContext, avcodec_free_context>;
using Converter = Owned<SwrContext, swr_free>;

/// FFmpeg asks it while it waits on the file.
int stopped(void* stop) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

/// The clip's file, opened as every file of the pack is, for FFmpeg to read from. It keeps the first error of a read,
/// so that a file that cannot be read is told from one that is damaged.
class Source {
public:
    explicit Source(const std::string& path) : file_(path, error) {
        constexpr int kBufferBytes = 64 * 1024;
        if (!file_.isOpen()) return;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
        io_ = buffer ? avio_alloc_context(buffer, kBufferBytes, 0, this, read, nullptr, seek) : nullptr;
        if (!io_) {
            av_free(buffer);
            error = std::make_error_code(std::errc::not_enough_memory);
        }
    }
    Source(const Source&) = delete;

    ~Source() {
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    /// Null if the file could not be opened.
    AVIOContext* io() const { return io_; }

    std::error_code error;

private:
    static int read(void* opaque, std::uint8_t* into, int most) {
        auto& source = *static_cast<Source*>(opaque);
        for (;;) {
            const ssize_t got = ::read(source.file_.handle(), into, static_cast<std::size_t>(most));
            if (got > 0) return static_cast<int>(got);
            if (got == 0) return AVERROR_EOF;
            if (errno != EINTR) {
                source.error = {errno, std::generic_category()};
                return AVERROR(errno);
            }
        }
    }

    /// A position that the file asks for and cannot have is its own fault, not the disk's.
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        const auto& source = *static_cast<const Source*>(opaque);
        if ((whence & AVSEEK_SIZE) != 0) return static_cast<std::int64_t>(source.file_.size());
        const off_t at = lseek(source.file_.handle(), offset, whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : at;
    }

    OpenFile file_;
    AVIOContext* io_ = nullptr;
};

/// Notes whether FFmpeg failed for want of memory, which it tells by AVERROR(ENOMEM) or by making nothing.
class Starved {
public:
    int heed(int code) {
        if (code == AVERROR(ENOMEM)) starved_ = true;
        return code;
    }
    template <class T>
    T* heed(T* made) {
        if (!made) starved_ = true;
        return made;
    }
    bool starved() const { return starved_; }

private:
    bool starved_ = false;
};

File open(const Source& source, const std::string& path, const std::stop_token& stop, Starved& memory) {
    if (!source.io()) return nullptr;
    AVFormatContext* file = memory.heed(avformat_alloc_context());
    if (!file) return nullptr;
    file->pb = source.io();
    file->interrupt_callback = {stopped, const_cast<std::stop_token*>(&stop)};
    const AVInputFormat* format = av_find_input_format(path.ends_with(".m4a") ? "m4a" : "mp3");
    // A failure frees the file; the source stays its owner's.
    memory.heed(avformat_open_input(&file, nullptr, format, nullptr));
    return File(file);
}

Codec openCodec(const AVCodecParameters& stream, Starved& memory) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codec_id);
    if (!decoder) return nullptr;
    Codec codec(memory.heed(avcodec_alloc_context3(decoder)));
    if (!codec || memory.heed(avcodec_parameters_to_context(codec.get(), &stream)) < 0 ||
        memory.heed(avcodec_open2(codec.get(), decoder, nullptr)) < 0) {
        return nullptr;
    }
    return codec;
}

constexpr std::size_t kMostSamples = kDecodedClipBytes / sizeof(std::int16_t);
/// Encoders may leave out up to this much of the length that a file tells.
constexpr double kEncoderPadding = 0.25;

/// The length that the file tells, if it tells one.
std::optional<double> statedSeconds(const AVStream& stream) {
    if (stream.duration == AV_NOPTS_VALUE) return std::nullopt;
    return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
}

/// Collects frames as 16-bit samples, in the shape of the first. Frames at another rate are resampled to its rate.
class Collector {
public:
    /// Room is made at once for the length that the file tells, and a clip that tells a length past the most is
    /// refused at its first frame.
    Collector(std::optional<double> stated, Starved& memory) : stated_(stated), memory_(memory) {}

    /// False for a frame that cannot be taken, or once the clip would take more than a clip may.
    bool add(AVFrame& frame) {
        if (!converter_ && !start(frame)) return false;
        if (frame.ch_layout.nb_channels != sourceChannels_) return false;
        if (frame.sample_rate != sourceRate_ && !(finish() && follow(frame))) return false;
        return convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    }

    /// Takes what the resampler still holds.
    bool finish() { return !converter_ || convert(nullptr, 0); }

    Samples samples;
    bool tooLong = false;

private:
    bool start(AVFrame& frame) {
        sourceChannels_ = frame.ch_layout.nb_channels;
        samples = {.rate = frame.sample_rate, .channels = std::min(sourceChannels_, 2)};
        if (stated_ && std::isfinite(*stated_)) {
            const double perSecond = static_cast<double>(samples.rate) * samples.channels;
            // Past the most, it would either decode to more or be cut short.
            if ((*stated_ - kEncoderPadding) * perSecond > static_cast<double>(kMostSamples)) {
                tooLong = true;
                return false;
            }
            samples.data.reserve(
                static_cast<std::size_t>(std::clamp(*stated_ * perSecond, 0.0, static_cast<double>(kMostSamples))));
        }
        return follow(frame);
    }

    /// A converter from the frame's rate and format.
    bool follow(AVFrame& frame) {
        sourceRate_ = frame.sample_rate;
        AVChannelLayout layout;
        av_channel_layout_default(&layout, samples.channels);
        SwrContext* converter = nullptr;
        memory_.heed(swr_alloc_set_opts2(&converter, &layout, AV_SAMPLE_FMT_S16, samples.rate, &frame.ch_layout,
                                         static_cast<AVSampleFormat>(frame.format), sourceRate_, 0, nullptr));
        converter_.reset(converter);
        return converter && memory_.heed(swr_init(converter)) >= 0;
    }

    bool convert(const std::uint8_t** in, int count) {
        const int room = swr_get_out_samples(converter_.get(), count);
        if (room < 0) return false;
        const std::size_t before = samples.data.size();
        const std::size_t needed = before + std::size_t{1} * room * samples.channels;
        if (needed > kMostSamples) {
            tooLong = true;
            return false;
        }
        // Grown by half at a time and never past the most, so that a long clip holds little more than its samples.
        const std::size_t capacity = samples.data.capacity();
        if (needed > capacity) samples.data.reserve(std::min(std::max(needed, capacity + capacity / 2), kMostSamples));
        samples.data.resize(needed);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data.data() + before);
        const int made = memory_.heed(swr_convert(converter_.get(), &out, room, in, count));
        samples.data.resize(before + std::size_t{1} * std::max(made, 0) * samples.channels);
        return made >= 0;
    }

    std::optional<double> stated_;
    Starved& memory_;
    Converter converter_;
    int sourceChannels_ = 0;
    int sourceRate_ = 0;
};

bool cutShort(std::optional<double> stated, const Samples& samples) {
    const double decoded = static_cast<double>(samples.data.size()) / samples.channels / samples.rate;
    return stated && decoded + kEncoderPadding < *stated;
}

DecodedClip decodeWhole(const std::string& path, const std::stop_token& stop) {
    static std::once_flag quiet;
    std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);

    const Source source(path);
    Starved memory;
    const File file = open(source, path, stop, memory);
    const auto outcome = [&](bool tooLong = false) {
        std::error_code unread = source.error;
        if (!unread && memory.starved()) unread = std::make_error_code(std::errc::not_enough_memory);
        return DecodedClip{.tooLong = tooLong, .unread = unread};
    };
    if (!file) return outcome();
    const std::vector<AVStream*> streams(file->streams, file->streams + file->nb_streams);
    const auto stream =
        std::ranges::find(streams, AVMEDIA_TYPE_AUDIO, [](const AVStream* each) { return each->codecpar->codec_type; });
    const Codec codec = stream == streams.end() ? nullptr : openCodec(*(*stream)->codecpar, memory);
    if (!codec) return outcome();
    const std::optional<double> stated = statedSeconds(**stream);

    const Owned<AVPacket, av_packet_free> packet(memory.heed(av_packet_alloc()));
    const Owned<AVFrame, av_frame_free> frame(memory.heed(av_frame_alloc()));
    if (!packet || !frame) return outcome();
    Collector collector(stated, memory);
    for (bool more = true; more;) {
        // The file may have grown past its size since it was measured.
        const bool tooLarge = avio_tell(file->pb) > static_cast<std::int64_t>(kClipFile.most);
        if (stop.stop_requested() || tooLarge || memory.starved()) return outcome();
        more = memory.heed(av_read_frame(file.get(), packet.get())) >= 0;
        // A null packet drains the decoder at the end of the file.
        if (!more || packet->stream_index == (*stream)->index) {
            memory.heed(avcodec_send_packet(codec.get(), more ? packet.get() : nullptr));
        }
        av_packet_unref(packet.get());
        while (memory.heed(avcodec_receive_frame(codec.get(), frame.get())) >= 0) {
            if (!collector.add(*frame)) return outcome(collector.tooLong);
        }
    }
    // A read that was stopped ends as the file would, and one that failed is no end of the file.
    if (stop.stop_requested() || source.error || memory.starved() || !collector.finish() ||
        collector.samples.data.empty() || cutShort(stated, collector.samples)) {
        return outcome(collector.tooLong);
    }
    return {.samples = std::move(collector.samples)};
}

} // namespace

DecodedClip decodeClip(const std::string& path, const std::stop_token& stop) {
    // Samples that find no room now may at the next ask, as a file that cannot be read now may be read then.
    try {
        return decodeWhole(path, stop);
    } catch (const std::bad_alloc&) {
        return {.unread = std::make_error_code(std::errc::not_enough_memory)};
    }
}

} // namespace kelmorath
