#pragma once

#include "babycare/drag_script.h"

namespace kelmorath::babycare {

/// Ten drags from a star along an arrow, each of which moves the baby and, now and then, changes his mood.
class DragPhase : public BabyPhase {
public:
    /// Whether the two boxes meet and, if `pixel`, whether the two pictures share a pixel there.
    static bool isCollisionBetweenSpriteA(Sprite& a, Sprite& b, bool pixel);

protected:
    DragPhase(const Identity& identity, const DragScript& script)
        : BabyPhase(identity), script_(script), tracker_(script.crossing) {}

    // ---- What a phase fills in
    /// The background and `character`.
    virtual void addScenery() = 0;
    /// The first lines and hint, the clock, and the first `Random_Thinking`.
    virtual void playOpening() = 0;
    /// The hand that shows the way back, at the second move.
    virtual void showSecondHint() = 0;
    virtual void onMoodRevealed() {}
    virtual void onDragBegan() {}
    /// `moveIndex` counts the move already.
    virtual void onMoveCompleted() {}

    /// Reveals the baby's mood, and then shows the next move.
    void Random_Thinking();
    /// Ends the lockout that follows a mistake.
    virtual void set_Touch();
    void pulseStar();
    void slideHand(Seconds wait, Vec2 from, Vec2 to);
    void swingHand(Seconds wait, Vec2 from, Vec2 control, Vec2 to);
    /// Whether the move just completed was the last of its mood.
    bool endedStage() const { return changesMood(moveIndex) || moveIndex == CommonControl::kDots; }
    int moodStage() const { return moodStageAfter(moveIndex); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    Skeleton* character = nullptr;
    MoodCloud* cloud = nullptr;
    Sprite* startStar = nullptr;
    Sprite* okMark = nullptr;
    Sprite* wrongMark = nullptr;
    /// The moves completed, and so the one to make.
    int moveIndex = 0;

private:
    void init() final;
    void addArrow();
    void addMarks();
    void cloudSound();
    void layOut(const Stroke& stroke);
    void display_Arrow();
    void hide_all();
    Course course() const;
    void countStraying();
    void completeMove();

    const DragScript& script_;
    DragTracker tracker_;
    ParticleSetup* celebration = nullptr;
    HintAnimation* hint = nullptr;
    Sprite* arrow = nullptr;
    Sprite* arrowCopy = nullptr;
    Sprite* fingerProxy = nullptr;
    std::vector<Sprite*> pathCheckpoints;
    /// The finger has left the arrow, and its lift will count as the mistake.
    bool spoiled = false;
    bool secondHintShown = false;
};

} // namespace kelmorath::babycare
