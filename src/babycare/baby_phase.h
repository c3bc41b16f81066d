#pragma once

#include "babycare/common_control.h"
#include "babycare/views.h"

namespace kelmorath::babycare {

/// The overlay of each phase, while that phase runs.
inline NodeRef<CommonControl> comm90, como56, com2424, como12, com38, com11, com, como20, como, como98;

inline constexpr const char* kShadowPicture = "#3_ph_20_character_shadow.png";
inline constexpr const char* kTickPicture = "indictaion_round.png";
inline constexpr const char* kCrossPicture = "indication_close.png";

inline constexpr const char* kPraise[] = {
    "View_1_aha you are having fun.mp3",
    "View_1_you are smiling.mp3",
    "View_1_lovely.mp3",
    "View_1_aha i think you are loving it.mp3",
    "View_1_aww good you are calm and quite now.mp3",
    "View_1_hmmm i think you are having fun.mp3",
};
inline constexpr auto kShortPraise = std::span(kPraise).first<3>();

/// Animations that a character goes through, one after the other.
struct Routine {
    std::vector<const char*> once;
    const char* thenLoops = nullptr;

    /// In place of what the character is doing.
    void play(Skeleton* character) const;
    /// After what it is doing.
    void queue(Skeleton* character) const;
};

/// Every character in the chapter plays on this one.
inline constexpr int kTrack = 1;

/// What the ten phases share: a squeezed layer under a `CommonControl`.
class BabyPhase : public SceneLayer {
protected:
    struct Identity {
        int number;
        View view;
        NodeRef<CommonControl>* overlayGlobal;
    };

    explicit BabyPhase(const Identity& identity) : identity_(identity) {}

    void init() override;
    /// The room with the flickering fire.
    void addLivingRoom();
    Skeleton* addCharacter(const char* name, Vec2 position, float scale, const char* idle);
    static void addShadows(Skeleton* character, float y, int count = 2);

    /// See `CommonControl::setTimerValue`.
    void startClock(float timerValue);
    void playInstructionVocal(const char* clip, Seconds wait = 1.0);
    /// After the wait, plays at most that much of the clip.
    void playLater(Seconds wait, const char* clip, Seconds duration);

    // ---- Keeping praise from talking over another line
    void holdVoice(Seconds duration);
    void resetSound() { voiceBusy = false; }
    /// Skipped while the voice is held; otherwise holds it for that long.
    void praise(const std::string& clip, Seconds duration, Loop loop = Loop::No);

    CommonControl* overlay = nullptr;
    bool voiceBusy = false;

private:
    Identity identity_;
};

} // namespace kelmorath::babycare
