#pragma once

#include "babycare/baby_phase.h"
#include "engine/starting_values.h"

namespace kelmorath::babycare {

/// A tilt for `Phase77::Check_Accelerometer`. No host writes it.
inline float AccelerometerY = startsAt(AccelerometerY, 0);

/// 10. Music Love: the child tilts the device to keep a note in a sliding bar, until the music has filled its gauge.
class Phase77 final : public BabyPhase {
public:
    Phase77() : BabyPhase({10, kMusicLove, &como98}) {}

    void Check_Accelerometer() { steerNote(-30 * AccelerometerY); }

private:
    void init() override;
    void onExit() override;
    void addCradle();
    void addGauge();
    void addTrack();
    void playOpening();
    void start_Timer();

    void onAcceleration(Vec2 tilt) { steerNote(5 * tilt.x); }
    void steerNote(float shift);
    void enterBar();
    void missBar();
    void fill_Progress();
    void stopPlaying();

    void random_Expression();
    static void random_Vocal();
    void idle_Effects();
    /// The next reading in the bar counts as an entry again.
    void setAcelometer();
    /// The next reading outside it counts as a mistake again.
    void setAcelometer1() { missCooldown = false; }

    Listener* tiltListener = nullptr;
    Skeleton* babySkeleton = nullptr;
    Sprite* movingBar = nullptr;
    Sprite* barHitBox = nullptr;
    Sprite* noteSign = nullptr;
    Sprite* tiltIndicator = nullptr;
    ProgressBar* musicProgress = nullptr;
    ParticleSetup* particleLayer = nullptr;

    bool noteInBar = false;
    bool missCooldown = false;
    bool kidSoundToggle = false;
    bool cheeredUp = false;
};

} // namespace kelmorath::babycare
