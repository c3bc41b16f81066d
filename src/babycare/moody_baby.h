#pragma once

#include "babycare/baby_phase.h"
#include "babycare/mood_cloud.h"

namespace kelmorath::babycare {

/// 3. Moody Baby: ten turns of patting. A turn takes one tap on the yellow button for each of its lamps, one or two; a
/// tap anywhere else is a mistake.
class Phase21 final : public BabyPhase {
public:
    Phase21() : BabyPhase({3, kMoodyBaby, &com2424}) {}

private:
    /// The lamp that the latest tap on the button was for.
    enum class Tap { None, OnlyLamp, FirstLamp, SecondLamp };

    void init() override;
    void addButton();
    void FirstSound();
    void secondSound();
    void idealAni();
    void Random_Thinking();
    void cloudSound();
    /// Starts a turn.
    void display_Arrow();
    void pulseButton();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void pat(Sprite* lamp, std::span<Sprite* const> linesToLight, Seconds firstAt, Seconds interval);
    void endTurn();
    void hide_all();
    void countWrongTouch();
    void random_Vocal();

    Skeleton* character = nullptr;
    MoodCloud* cloud = nullptr;
    HintAnimation* hint = nullptr;
    Sprite* ring = nullptr;
    Sprite* button = nullptr;
    Sprite* firstLamp = nullptr;
    Sprite* secondLamp = nullptr;
    std::vector<Sprite*> lines;
    Sprite* endMarker = nullptr;
    Sprite* mistakeCross = nullptr;

    Tap tap = Tap::None;
    bool wrongTouch = false;
    int turnsDone = 0;
};

} // namespace kelmorath::babycare
