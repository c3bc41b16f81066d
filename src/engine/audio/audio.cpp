#include "engine/audio/audio.h"

#include "engine/audio/decoder.h"
#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/workers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <numeric>

namespace kelmorath {
namespace {

constexpr int kFramesInAStep = Audio::kMixRate / 60;
constexpr std::size_t kClipsKept = 32;
/// Of the samples that the kept clips hold together: the 32 longest effects and lines of this repository's pack take 12
/// MB.
constexpr std::size_t kClipBytesKept = 64 * kMegabyte;

static_assert(kDecodedClipBytes <= std::numeric_limits<ALsizei>::max(), "OpenAL takes a clip's size as an int");

/// Of the process, not of one engine: a new surface starts a new engine, while the game's globals keep the ids of the
/// last one's lines.
EffectId lastEffectId = 0;

} // namespace

class Audio::Device {
public:
    explicit Device(Output output)
        : device_(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
        constexpr std::array<ALCint, 7> kMemoryFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                      ALC_STEREO_SOFT,
                                                      ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT,
                                                      ALC_FREQUENCY,
                                                      kMixRate,
                                                      0};
        if (device_) context_ = alcCreateContext(device_, output == Output::Memory ? kMemoryFormat.data() : nullptr);
        alcMakeContextCurrent(context_);
    }
    Device(const Device&) = delete;

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }

    bool works() const { return context_ != nullptr; }
    void mix(std::span<float> into) { alcRenderSamplesSOFT(device_, into.data(), kFramesInAStep); }

private:
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

/// A file's samples: first with a worker, then in a buffer of the mixer.
class Audio::Clip {
public:
    explicit Clip(std::string name) : name_(std::move(name)) {
        if (!assets().fits(name_, kClipFile)) return;
        decoding_ = workers().start([path = (assets().searchPath() / name_).string()](
                                        const std::stop_token& stop) { return decodeClip(path, stop); },
                                    Workers::Turn::BeforePictures);
    }
    Clip(const Clip&) = delete;

    ~Clip() {
        if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
    }

    const std::string& name() const { return name_; }
    /// Its file could not be read when it was decoded: it may be whole at the next ask, unlike a damaged one.
    bool unread() const { return unread_; }

    bool decoded() const {
        return !decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// What its samples take in the mixer, once it has them.
    std::size_t bytes() const { return bytes_; }

    /// Its length as decoded, once it is: 0 if the file is damaged or could not be read.
    std::optional<Seconds> seconds() const {
        if (decoding_.valid()) return std::nullopt;
        return seconds_;
    }

    /// Waits for the worker if need be. 0 if the file is damaged or could not be read.
    ALuint buffer() {
        if (!decoding_.valid()) return buffer_;
        const DecodedClip decoded = decoding_.get();
        if (decoded.unread) {
            unread_ = true;
            // One that went away is reported unless it is back by now.
            if (isAbsent(decoded.unread)) {
                assets().isThere(name_);
            } else {
                assets().note(name_, decoded.unread);
            }
            return buffer_;
        }
        assets().note(name_, {});
        if (const auto& samples = decoded.samples) {
            seconds_ = static_cast<Seconds>(samples->data.size()) / samples->channels / samples->rate;
            bytes_ = samples->data.size() * sizeof(std::int16_t);
            alGenBuffers(1, &buffer_);
            alBufferData(buffer_, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->data.data(),
                         static_cast<ALsizei>(bytes_), samples->rate);
        } else if (decoded.tooLong) {
            assets().reportMissing(name_, fmt::format("longer than {} MB once decoded, the most for a clip",
                                                      kDecodedClipBytes / kMegabyte));
        } else {
            assets().reportMissing(name_, "not a whole MP3 or M4A clip");
        }
        return buffer_;
    }

private:
    std::string name_;
    std::future<DecodedClip> decoding_;
    ALuint buffer_ = 0;
    std::size_t bytes_ = 0;
    bool unread_ = false;
    Seconds seconds_ = 0;
};

/// One playing of a clip. It falls silent when it is destroyed.
class Audio::Voice {
public:
    Voice(std::shared_ptr<Clip> clip, Loop loop, float volume) : clip_(std::move(clip)) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_LOOPING, loop == Loop::Yes);
        setVolume(volume);
    }
    Voice(const Voice&) = delete;
    ~Voice() { alDeleteSources(1, &source_); }

    const std::string& name() const { return clip_->name(); }
    const std::shared_ptr<Clip>& clip() const { return clip_; }
    std::optional<Seconds> seconds() const { return clip_->seconds(); }
    void setVolume(float volume) { alSourcef(source_, AL_GAIN, volume); }

    /// In game time a clip must start on its step, however long it takes to decode.
    void startIfDecoded(Output output) {
        if (started_ || paused_ || (output == Output::Speakers && !clip_->decoded())) return;
        started_ = true;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->buffer()));
        alSourcePlay(source_);
    }

    void setPaused(bool paused) {
        paused_ = paused;
        if (paused) {
            alSourcePause(source_);
        } else if (state() == AL_PAUSED) {
            alSourcePlay(source_);
        }
    }

    bool over() const { return started_ && state() != AL_PLAYING && state() != AL_PAUSED; }

private:
    ALint state() const {
        ALint value = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &value);
        return value;
    }

    std::shared_ptr<Clip> clip_;
    ALuint source_ = 0;
    bool started_ = false;
    bool paused_ = false;
};

Audio::Audio(Output output) : output_(output), device_(std::make_unique<Device>(output)) {
    if (!device_->works()) {
        device_.reset();
        logLine("no sound card; the game will be silent");
    } else if (output == Output::Memory) {
        mix_.resize(std::size_t{2} * kFramesInAStep);
    }
}

Audio::~Audio() = default;

/// The file may be there and whole by now.
std::shared_ptr<Audio::Clip>& Audio::renewIfUnread(std::shared_ptr<Clip>& clip) {
    if (clip->decoded()) clip->buffer();
    if (clip->unread()) clip = std::make_shared<Clip>(clip->name());
    return clip;
}

std::optional<Seconds> Audio::lengthOf(const std::unique_ptr<Voice>& voice) {
    // Nothing sounds where there is no voice: the file is missing, or there is no sound card.
    return voice ? voice->seconds() : 0;
}

std::shared_ptr<Audio::Clip> Audio::clip(const std::string& name) {
    if (const auto tune = std::ranges::find(tunes_, name, &Clip::name); tune != tunes_.end())
        return renewIfUnread(*tune);
    const auto found = std::ranges::find(recentClips_, name, &Clip::name);
    if (found != recentClips_.end()) {
        recentClips_.splice(recentClips_.begin(), recentClips_, found);
    } else {
        // One that is still sounding, however long, shares its samples with another playing.
        const auto sounding = std::ranges::find(
            effects_, name, [](const auto& effect) -> const std::string& { return effect.second->name(); });
        recentClips_.push_front(sounding != effects_.end() ? sounding->second->clip() : std::make_shared<Clip>(name));
    }
    auto chosen = renewIfUnread(recentClips_.front());
    keepRecentClipsWithinBounds();
    return chosen;
}

void Audio::keepRecentClipsWithinBounds() {
    // A decoded clip's samples go into the mixer's buffer, where they are counted, rather than wait for a playing.
    for (const auto& kept : recentClips_) {
        if (kept->decoded()) kept->buffer();
    }
    const auto held = [&] {
        return std::transform_reduce(recentClips_.begin(), recentClips_.end(), std::size_t{0}, std::plus<>(),
                                     [](const auto& kept) { return kept->bytes(); });
    };
    while (recentClips_.size() > kClipsKept || held() > kClipBytesKept) recentClips_.pop_back();
}

std::unique_ptr<Audio::Voice> Audio::start(const std::string& name, Loop loop, float volume) {
    if (!assets().isThere(name) || !device_) return nullptr;
    auto voice = std::make_unique<Voice>(clip(name), loop, volume);
    voice->startIfDecoded(output_);
    return voice;
}

EffectId Audio::playEffect(const std::string& name, Loop loop) {
    const EffectId id = ++lastEffectId;
    if (name.empty()) return id;
    auto voice = start(name, loop, effectsVolume_);
    host().notice({.kind = Notice::Kind::Effect, .name = name, .loop = loop == Loop::Yes, .seconds = lengthOf(voice)});
    if (voice) effects_.emplace_back(id, std::move(voice));
    return id;
}

void Audio::stopEffect(EffectId id) {
    stopEffects(id, id);
}

void Audio::stopAllEffects() {
    stopEffects(1, lastEffectId);
}

void Audio::stopEffects(EffectId first, EffectId last) {
    std::erase_if(effects_, [&](const auto& effect) {
        if (effect.first < first || effect.first > last) return false;
        if (!effect.second->over()) host().notice({.kind = Notice::Kind::EffectStop, .name = effect.second->name()});
        return true;
    });
}

void Audio::pauseAllEffects() {
    for (const auto& [id, voice] : effects_) voice->setPaused(true);
}

void Audio::resumeAllEffects() {
    for (const auto& [id, voice] : effects_) voice->setPaused(false);
}

void Audio::playMusic(const std::string& name, Loop loop) {
    stopMusic();
    if (name.empty()) return;
    music_ = start(name, loop, musicVolume_);
    host().notice({.kind = Notice::Kind::Music, .name = name, .loop = loop == Loop::Yes, .seconds = lengthOf(music_)});
}

void Audio::preloadMusic(const std::string& name) {
    const bool kept = std::ranges::find(tunes_, name, &Clip::name) != tunes_.end();
    if (device_ && !kept && assets().exists(name)) tunes_.push_back(std::make_shared<Clip>(name));
}

void Audio::stopMusic() {
    music_.reset();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (const auto& [id, voice] : effects_) voice->setVolume(volume);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (music_) music_->setVolume(volume);
}

std::vector<std::string> Audio::activeEffects() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : effects_) {
        if (!voice->over()) names.push_back(voice->name());
    }
    return names;
}

void Audio::step() {
    if (music_) music_->startIfDecoded(output_);
    for (const auto& [id, voice] : effects_) voice->startIfDecoded(output_);
    keepRecentClipsWithinBounds();
    if (!mix_.empty()) device_->mix(mix_);
    std::erase_if(effects_, [](const auto& effect) { return effect.second->over(); });
}

} // namespace kelmorath
