#pragma once

#include "toolkit/helpers.h"

namespace kelmorath::race {

/// Lies over a race that was lost, and offers to replay its level. It swallows nothing, so the home button still works.
class Level_Failed_Popup final : public SceneLayer {
public:
    Level_Failed_Popup() : SceneLayer("Other button.mp3") {}

    void showTouchTargets(bool shown);
    void celebrate(bool phaseComplete, Vec2 position) { particleLayer->ResetParticle(phaseComplete, position, 0); }
    static void silence() { audio().stopAllEffects(); }

private:
    void init() override;
    void onExit() override;
    Sprite* popIn(const char* picture, Vec2 position, int z, Seconds wait);
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& /*touch*/) override { showTouchTargets(true); }
    void press(Sprite* button, std::function<void()> answer);
    void replayRaceLevel();

    ParticleSetup* particleLayer = nullptr;
    /// Has no picture, and so no size to be hit in.
    Sprite* homeHotSpot = nullptr;
    Sprite* replayButton = nullptr;
};

} // namespace kelmorath::race
