#pragma once

#include "engine/scene/sprite.h"
#include "navigation/globals.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// The corner of a story or an activity that holds its home button, which opens the exit popup. It swallows nothing,
/// and answers also while it is hidden.
class SceneOverlay : public SceneLayer {
public:
    Sprite* homeButton = nullptr;
    /// Null in `SettingPanel`. Otherwise far above the screen, unless the host moves one into view.
    Sprite* nextButton = nullptr;
    Sprite* previousButton = nullptr;

    /// An overlay has none.
    void Create_PlayArea() {}

protected:
    struct Variant {
        /// The chapter's current-phase global, which Previous and Next step. Null: there are no such buttons.
        int* phase = nullptr;
        int listIntroduction = 0;
        /// Previous is parked in phase 1 and Next in this one. 0: neither ever is.
        int lastPhase = 0;
        /// Whether the home button has opacity 254 from its tap until the popup opens.
        bool marksBusy = false;
    };

    explicit SceneOverlay(const Variant& variant) : variant_(variant) {}

    void init() override;
    /// Opens the phase that the chapter's global now names.
    virtual void nevigate();

private:
    bool onTouchesBegan(const Touch& touch) override;
    void pressHome();
    void openExitPopup();
    void stepPhase(Sprite* button, int step);

    Variant variant_;
    bool popupPending_ = false;
};

class SettingPanel final : public SceneOverlay {
public:
    SettingPanel() : SceneOverlay({.marksBusy = true}) {}
};

/// Clears `isGamePlayed`: a host that needs the flag reads it first.
class SettingPanel4 final : public SceneOverlay {
public:
    SettingPanel4()
        : SceneOverlay({.phase = &maintainLevel4,
                        .listIntroduction = kFatherAndSonList,
                        .lastPhase = kIntroducedPhases[kFatherAndSonItem]}) {}

private:
    void init() override;
};

class SettingPanel8 final : public SceneOverlay {
public:
    SettingPanel8()
        : SceneOverlay({.phase = &MiniGameLevel,
                        .listIntroduction = kKidsFunList,
                        .lastPhase = kIntroducedPhases[kKidsFunItem]}) {}
};

class SettingPanelBeachView final : public SceneOverlay {
public:
    SettingPanelBeachView()
        : SceneOverlay({.phase = &BeachLevel,
                        .listIntroduction = kBeachList,
                        .lastPhase = kIntroducedPhases[kBeachItem],
                        .marksBusy = true}) {}
};

class SettingPanelDLH final : public SceneOverlay {
public:
    SettingPanelDLH() : SceneOverlay({.phase = &DLHLevel, .listIntroduction = kLittleHelperList}) {}
};

/// The ball games have no introductions: Previous and Next open them directly.
class SettingPanelMiniGame final : public SceneOverlay {
public:
    SettingPanelMiniGame() : SceneOverlay({.phase = &MiniGameLevel1, .lastPhase = 2}) {}

private:
    void nevigate() override;
};

} // namespace kelmorath
