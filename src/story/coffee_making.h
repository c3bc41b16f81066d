#pragma once

#include "toolkit/helpers.h"

#include <array>

namespace kelmorath::story {

/// The child drags milk, coffee and sugar from a panel to a bowl, and stirs it with a blender. No screen opens it.
class CoffeMakingView1 final : public SceneLayer {
public:
    /// In the order of their use. The one whose picture on the panel is opaque can be picked.
    enum Tool { Milk, Coffee, Sugar, Blender, kToolCount };

    CoffeMakingView1() : SceneLayer("Tap Button.mp3") {}

    // The shared vocal player.
    static void PlayVocal(const std::string& clip, Seconds wait) { kelmorath::PlayVocal(clip, wait); }
    static void startIdleVocal(Node* node) { kelmorath::startIdleVocal(node); }
    static void PlayVocalCrying(Seconds wait) { kelmorath::PlayVocalCrying(wait); }
    static void PlayVocalSmiling(Seconds wait) { kelmorath::PlayVocalSmiling(wait); }

private:
    void init() override;
    void addOverlay();
    void Create_PlayArea();
    void addTool(Tool tool);
    void fillTools();
    void addBowl();
    void Start_Vocal() override;
    void hintAt(Tool tool, Seconds wait, Seconds duration = 2);

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void pick(Tool tool);
    void drop();
    void showOnPanel(Tool tool);

    void pour(Tool tool);
    void startPouring(Tool tool);
    void stopPouring(Tool tool);
    void openStepAfter(Tool tool);
    void offerBlender();

    void moveBlender();
    void stir();
    void stopStirring();
    void finishBowl();

    ParticleSetup* particles = nullptr;
    HintAnimation* ringHint = nullptr;
    HintAnimation* handHint = nullptr;
    /// Carries the idle reminder.
    Sprite* reminderHolder = nullptr;

    std::array<Sprite*, kToolCount> panelTools{};
    std::array<Sprite*, kToolCount> movingTools{};
    // The blender has neither.
    std::array<Sprite*, Blender> shadows{};
    std::array<ParticleSystem*, Blender> streams{};
    Sprite* coffeeInSpoon = nullptr;
    Sprite* sugarInSpoon = nullptr;

    /// Stirring fades the coffee in, and the milk and the mixture on it out.
    Sprite* coffeeInBowl = nullptr;
    Sprite* milkInBowl = nullptr;
    Sprite* mixture = nullptr;
    /// The blender's hit box, hidden behind the background.
    Sprite* blenderMachine = nullptr;

    bool isDragging = false;
    Tool pickedTool = Milk;
    Vec2 pickPoint{};
};

} // namespace kelmorath::story
