#pragma once

#include "beach/seaside_backdrop.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/overlays.h"
#include "toolkit/speech_panel.h"
#include "toolkit/vocal_player.h"

namespace kelmorath::beach {

/// Father and son walk along the shore and talk. There is nothing to touch but the home button.
class BeachWalk final : public SeasideBackdrop {
public:
    void textChange(const std::string& line, Seconds seconds) { dialoguePanel->textChange(line, seconds); }
    void PlayVocal(const std::string& clip, Seconds wait) { speakAfter(*this, wait, clip); }

private:
    void init() override;
    void addSeaside();
    void StartView();
    /// Asks for the empty clip, which is silence.
    void Start_Vocal() override;
    void celebrate();

    SettingPanelBeachView* overlay = nullptr;
    Skeleton* fatherAndSon = nullptr;
    SpeechPanel* dialoguePanel = nullptr;
};

} // namespace kelmorath::beach
