#pragma once

#include "toolkit/hint_animation.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// A prize wheel: one spin, the prize shown large, and then the chapter map. No screen opens it.
class SpinWinning final : public SceneLayer {
private:
    void init() override;
    void Create_PlayArea();
    bool onTouchesBegan(const Touch& touch) override;
    void pressHome();
    void leaveWheel();
    void spin();
    static void playSpinVoice();
    void showWheelPrize();
    void celebrate(const Sprite& prize, Vec2 from);
    void burstPrizeParticles();
    void wheelToChapterMap();

    Sprite* homeButton = nullptr;
    HintAnimation* tapHint = nullptr;
    Sprite* wheelSprite = nullptr;
    std::vector<Sprite*> prizeSprites;
    Sprite* wheelPointer = nullptr;
    Sprite* spinButton = nullptr;
};

} // namespace kelmorath
