#pragma once

#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "helper/repairs/main_character.h"
#include "helper/repairs/tool_panel.h"
#include "navigation/overlays.h"

namespace kelmorath::helper {

/// The picker that each repair opened last.
inline NodeRef<Tool_Panel> tool_panel11, tool_panel7, tool_panel12, tool_panel9, tool_panel6;

/// The frame of the five repairs. The tool kit glows until it is tapped, and opens the picker. The right tool opens the
/// scene's own work. When that is done the frame celebrates, and the home button pulses.
class RepairScene : public SceneLayer {
protected:
    struct Job {
        int toolIndex;
        NodeRef<Tool_Panel>* panel;
        int overlayZ = 101;
        int hintZ = 1100;
        Vec2 kitPlace;
        int kitZ = 0;
        /// What is wrong, in one line or two.
        const char* firstLine;
        Seconds secondLineAfter = 0;
        const char* secondLine = nullptr;
        /// Otherwise the celebration has 3 s to itself.
        bool homePulsesAtOnce = false;
    };

    explicit RepairScene(const Job& job) : SceneLayer("Other button.mp3"), job_(job) {}

    // ---- What a repair fills in
    virtual void buildScene() = 0;
    virtual void onKitTapped() {}
    virtual void onPanelOpened() {}
    virtual void openWorkHook() = 0;
    /// A touch has begun, and the work is open.
    virtual void onWorkTouched() = 0;
    virtual void celebrationHook() {}
    /// The second voice line.
    virtual void Startup_Vocal1();

    bool onTouchesBegan(const Touch& touch) override;
    void Level_Complete();

    // ---- Props
    /// The son as he waits; he goes when the work opens.
    void addStandingFigure(Main_Character::Stance stance, Vec2 position, float scale, int z);
    /// He is built when the scene opens, so that his pictures are decoded by the time he shows.
    void addProudBoy(Vec2 position, float scale, int z);
    /// Makes `workLayer`, shut.
    void addCloseUp();
    /// Shuts the close-up after the wait, and completes the job.
    void finishCloseUp(Seconds wait);
    void addToolCompleteParticle(Node* parent);
    void burstAt(Vec2 position);

    // ---- The scene's own pointing hand
    void addHintHand(float scale);
    /// Stops and parks it. It is left visible, ready for its next hint.
    void putHintHandAway();
    void showDrag(Vec2 from, Vec2 to);

    SettingPanelDLH* settingsPanel = nullptr;
    HintAnimation* hintLayer = nullptr;
    Layer* workLayer = nullptr;
    ParticleSystem* toolCompleteParticle = nullptr;
    Sprite* hintHand = nullptr;

private:
    void init() final;
    void addToolKit();
    void Startup_Vocal();
    void Main_Tool_Animation();
    void Main_Tool_Open();
    void Open_Zoom_Layer();
    void Level_Complete_Redirect();

    Job job_;
    /// In no scene until he shows: nothing finds, steps or draws him.
    std::shared_ptr<Main_Character> proudBoy_;
    Sprite* toolKit = nullptr;
    bool workOpen_ = false;
};

} // namespace kelmorath::helper
