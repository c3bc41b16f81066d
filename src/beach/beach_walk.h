#pragma once

#include "beach/seaside_backdrop.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/overlays.h"
#include "toolkit/speech_panel.h"

namespace kelmorath::beach {

/// Father and son walk along the shore and talk. There is nothing to touch but the home button.
class BeachWalk final : public SeasideBackdrop {
private:
    void init() override;
    void addSeaside();
    void StartView();
    void celebrate();

    SettingPanelBeachView* overlay = nullptr;
    Skeleton* fatherAndSon = nullptr;
    SpeechPanel* dialoguePanel = nullptr;
};

} // namespace kelmorath::beach
