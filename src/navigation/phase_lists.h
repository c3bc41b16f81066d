#pragma once

#include "navigation/thumbnail_screen.h"

namespace kelmorath {

/// A chapter's phases. Its home button opens the exit popup.
class PhaseList : public ThumbnailScreen {
protected:
    struct Chapter {
        int number;
        /// The list's own; the exit popup of a phase returns here by it.
        int introduction;
        const char* thumbnailFile;
        /// The current-phase global. A list of several pages opens on that phase's page and puts it back to 1.
        int* phase;
        /// Whether a pick writes it; otherwise the phase does so itself.
        bool writesPhase = true;
        SceneId opens = SceneId::IntroductionScreen;
        std::vector<Item> phases;
    };

    explicit PhaseList(Chapter chapter) : chapter_(std::move(chapter)) {}

    void init() override;
    void Start_Vocal() override;
    void holdInput(Seconds wait) override;
    void notePick(int index) override;
    void RedirectToPlayArea() override;
    void UINevigate(int button) override;

private:
    Chapter chapter_;
};

// clang-format off
struct LevelScreen1 final : PhaseList { LevelScreen1(); };
struct LevelScreen2 final : PhaseList { LevelScreen2(); };
struct LevelScreen4 final : PhaseList { LevelScreen4(); };
struct LevelScreen6 final : PhaseList { LevelScreen6(); };
struct LevelScreen7 final : PhaseList { LevelScreen7(); };
struct LevelScreen8 final : PhaseList { LevelScreen8(); };
struct LevelScreen9 final : PhaseList { LevelScreen9(); };
struct LevelScreen10 final : PhaseList { LevelScreen10(); };
// clang-format on

/// The choice between the two ball games, itself a phase of chapter 4.
class LevelScreen_MiniGame final : public PhaseList {
public:
    LevelScreen_MiniGame();

private:
    void init() override;
    void Start_Vocal() override {}
    bool onTouchesBegan(const Touch& touch) override;
    void pressHome() override;
    void RedirectToPlayArea() override { openMiniGame(); }
    void openMiniGame();
};

} // namespace kelmorath
