#pragma once

#include "toolkit/helpers.h"

namespace kelmorath::babycare {

// The animations of the baby in the cloud.
inline constexpr const char* kLooksIdle = "Normal_idel_EB";
inline constexpr const char* kLooksTearful = "crying ( stage_1)";
inline constexpr const char* kLooksCalm = "normal dle (eyeblink) ( stange_2 )";
inline constexpr const char* kLooksPleased = "happy idle ( normal )eyeblink( stange_3 )";
inline constexpr const char* kLooksHappy = "happy mode ( hard )( stange_4 )";
inline constexpr const char* kLooksOverjoyed = "last movmetns";
inline constexpr const char* kLooksSleepy = "sleep_3";
inline constexpr const char* kLooksAsleep = "sleep_4";

struct Mood {
    const char* word;
    const char* look;
    const char* babyClip;
    /// The father says one of these.
    std::vector<const char*> lines;
    void (*afterwards)() = nullptr;
    bool queued = false;
};

/// For `Mood::queued`: the look waits for the one before it to finish its pass.
inline constexpr bool kQueued = true;

// For `Mood::afterwards`.
inline void console() {
    PlayVocalCrying(0.6);
}

inline void admire() {
    PlayVocalSmiling(0.6);
}

inline void beProud() {
    speak("That's my boy.mp3");
}

/// The baby's mood, 0 to 3. It changes after the second, the fourth and the seventh success.
constexpr int moodStageAfter(int successes) {
    return int{successes >= 2} + int{successes >= 4} + int{successes >= 7};
}

constexpr bool changesMood(int successes) {
    return moodStageAfter(successes) != moodStageAfter(successes - 1);
}

/// The thinking cloud that tells how the baby feels, with a word, a face and a sound. It starts out of sight.
class MoodCloud final : public Sprite {
public:
    struct Style {
        const char* firstWord;
        /// Null: the face is not made until the first mood is voiced.
        const char* firstLook = kLooksIdle;
        float faceRotation = -35;
        Loop babyLoop = Loop::Yes;
        Vec2 position{390, 534};
        Vec2 anchor{1, 0};
        Vec2 wordPosition{80, 60};
        /// Otherwise it is there at once.
        bool grows = true;
    };

    explicit MoodCloud(const Style& style) : Sprite("Ph16_cloud-1.png"), style_(style) {}

    /// Brings the cloud up with the mood's word.
    void reveal(const Mood& mood);
    /// The mood's face and sounds.
    void voice(const Mood& mood);
    void dismiss();
    void hushBaby() const { audio().stopEffect(babySound_); }

    Skeleton* face = nullptr;

private:
    void init() override;
    void addFace();

    Style style_;
    Label* word_ = nullptr;
    EffectId babySound_ = 0;
};

} // namespace kelmorath::babycare
