#pragma once

#include "toolkit/helpers.h"

#include <array>

namespace kelmorath::babycare {

/// Lies over every baby-care phase: the clock, three mistake crosses, ten progress dots, the home button and the result
/// popup. The phase reports successes and mistakes; the overlay decides when it is won or lost.
class CommonControl final : public SceneLayer {
public:
    static constexpr int kTag = 2001;
    static constexpr int kZ = 100002;
    static constexpr int kDots = 10;
    static constexpr int kCrosses = 3;
    /// What the mistakes read as once the last cross is lit.
    static constexpr int kFailedCount = kCrosses + 1;

    enum ItemTag { kReplayItem = 5000, kHomeItem, kNextItem };

    /// The overlay on a scene of its own, with no phase under it.
    static std::shared_ptr<Scene> scene() { return createScene<CommonControl>(); }

    // ---- What a phase reports. Once it has ended, neither counts.
    void fillProgress();
    void wrongAction();
    int getProgressValue() const { return dotCount; }
    int getNumberOfWrongAction() const { return mistakeCount; }

    /// Won or lost, though the popup may be yet to come.
    bool hasEnded() const { return outcome != Outcome::Open; }
    /// Stops the clock and the phase's touch. Does nothing to a phase that has ended.
    void markWon();
    /// Does nothing to a lost phase.
    void displayLevelCompletePopup();

    // ---- The clock. A full turn costs a mistake.
    /// A turn takes 15 s more than this, from the next `startTimer` on.
    void setTimerValue(float seconds) { timerValue = seconds + 15; }
    /// A clock that runs only changes its pace.
    void startTimer();

    void restartSparkle() { sparkle->restart(); }

    // ---- Arranging its pieces
    /// A second call lays a fresh set over the first.
    void addClosesButton();
    void setClosesButtonPosition(Vec2 first);
    void hideClosesButton(bool hidden);
    void resetWrongIndicationButton();
    /// The bar's picture follows from `Current_View`, and its place is fixed.
    void addProgressBar(const std::string& ignoredPicture = {});
    void setProgressPosition(Vec2 /*ignored*/) {}
    void hideProgressBar(bool hidden);
    void resetProgressBar();
    void hideClock(bool hidden) { clock->setVisible(!hidden); }
    void setClockPosition(Vec2 position) { clock->setPosition(position); }
    void setPopupPosition(Vec2 position) { popup->setPosition(position); }

    void MenuAction(MenuItem& item);

private:
    enum class Outcome { Open, Won, Lost };

    struct Cross {
        Sprite* unlit = nullptr;
        Sprite* lit = nullptr;
    };

    void init() override;
    void addCornerButtons();
    void createClock();
    void runTimer();
    void markLost();
    void disablePhaseTouch();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool isPressed(const Sprite* button) const;
    /// A button swells and clicks, and all input stops: until the next screen, unless the caller turns it on again.
    static void press(Node* button);
    void pressHome();
    void stepPhase(Sprite* button, int step);
    void NextPrevAction();

    void createPopup();
    MenuItem* addItem(Menu* menu, const char* picture, ItemTag tag);
    Label* addPopupLabel(const std::string& text, float y);
    void displayLevelFailedPopup();
    void openPopup(const char* status, const char* clip);
    void changeScene();

    ParticleSystem* sparkle = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
    Sprite* previousButton = nullptr;
    Sprite* progressBar = nullptr;
    std::vector<Sprite*> dots;
    std::array<Cross, kCrosses> crosses;
    Sprite* clock = nullptr;
    Sprite* movingHand = nullptr;
    ParticleSetup* celebration = nullptr;
    Menu* backdrop = nullptr;
    Menu* spareHomeMenu = nullptr;
    Sprite* popup = nullptr;
    Label* statusLabel = nullptr;

    Outcome outcome = Outcome::Open;
    int dotCount = 0;
    int mistakeCount = 0;
    /// One turn of the clock, in seconds.
    float timerValue = 16;
    EffectId ticking = 0;
};

} // namespace kelmorath::babycare
