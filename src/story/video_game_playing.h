#pragma once

#include "story/dialogue.h"

namespace kelmorath::story {

/// The son challenges his father to the air hockey. The match opens this scene again when it is over, with
/// `isGamePlayed` set, and the son then cheers, whoever won.
class VideoGamePlaying final : public Dialogue {
public:
    void ViewStart() { handOverToMatch(); }
    void PlayVocal1(const std::string& clip, Seconds wait) { PlayVocal(clip, wait); }
    void ToolTouchEnd() { ShowOnShare(); }
    void ShowOnShare() { overlay->setVisible(true); }
    void HideOnShare() { overlay->setVisible(false); }

private:
    void init() override;
    void addRoom();
    void randomAnimation();
    void StartView();
    void handOverToMatch();
    /// Opens the match.
    void Start_Vocal() override;
    void celebrateWin();

    ParticleSetup* particles = nullptr;
    Skeleton* boy = nullptr;
    Skeleton* father = nullptr;
};

} // namespace kelmorath::story
