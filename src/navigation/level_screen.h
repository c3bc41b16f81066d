/*
 * Declares the chapter map as a set of overrides for ThumbnailScreen, which supplies the building
 * and touch handling.
 */
#pragma once

#include "navigation/thumbnail_screen.h"

namespace kelmorath {

/// The chapter map: ten chapters and the review.
class LevelScreen final : public ThumbnailScreen {
public:
    // Public so that MainScreen::preload can load the tune before this screen opens.
    static constexpr const char* kMusic = "LEVEL SCREEN MUSIC.mp3";

private:
    void init() override;
    void Start_Vocal() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void notePick(int index) override;
    void RedirectToPlayArea() override;
    void UINevigate(int button) override;
};

} // namespace kelmorath
