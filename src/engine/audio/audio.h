#pragma once

#include "engine/clock.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelmorath {

/// Names one playing of an effect. Never 0 and never reused in the process.
using EffectId = std::uint32_t;

/// Music and effects. The empty name is silence, and a scene change stops nothing.
class Audio {
public:
    enum class Output {
        Speakers, ///< in real time; silent if there is no sound card
        Memory,   ///< in game time: each step mixes its own samples
    };

    static constexpr int kMixRate = 44100;

    explicit Audio(Output output);
    ~Audio();

    EffectId playEffect(const std::string& name, Loop loop = Loop::No);
    /// Does nothing for 0 or an effect that is over.
    void stopEffect(EffectId id);
    void stopAllEffects();
    /// Pauses the effects now playing; later ones sound.
    void pauseAllEffects();
    void resumeAllEffects();

    /// Takes the place of the music that is playing.
    void playMusic(const std::string& name, Loop loop = Loop::Yes);
    void stopMusic();
    /// Has a tune decoded ahead of its playing. Tunes are kept from then on.
    void preloadMusic(const std::string& name);

    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    /// The files of the effects that are playing or paused.
    std::vector<std::string> activeEffects() const;
    /// With `Output::Memory`, the last step's mix: left and right in turn.
    std::span<const float> lastMix() const { return mix_; }

    /// Starts the clips that have been decoded meanwhile, and lets go of those that are over.
    void step();

private:
    class Device;
    class Clip;
    class Voice;

    std::unique_ptr<Voice> start(const std::string& name, Loop loop, float volume);
    std::shared_ptr<Clip> clip(const std::string& name);
    static std::shared_ptr<Clip>& renewIfUnread(std::shared_ptr<Clip>& clip);
    static std::optional<Seconds> lengthOf(const std::unique_ptr<Voice>& voice);
    /// Lets go of the clips asked for longest ago while more are kept, or they hold more, than the cache may.
    void keepRecentClipsWithinBounds();
    void stopEffects(EffectId first, EffectId last);

    Output output_;
    std::unique_ptr<Device> device_;
    std::list<std::shared_ptr<Clip>> recentClips_;
    std::vector<std::shared_ptr<Clip>> tunes_;
    std::unique_ptr<Voice> music_;
    std::vector<std::pair<EffectId, std::unique_ptr<Voice>>> effects_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::vector<float> mix_;
};

Audio& audio();

} // namespace kelmorath
