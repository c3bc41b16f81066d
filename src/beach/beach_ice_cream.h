#pragma once

#include "beach/seaside_backdrop.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/overlays.h"
#include "toolkit/particle_setup.h"
#include "toolkit/speech_panel.h"

namespace kelmorath::beach {

/// Father and son talk their way to the ice-cream trolley. The player moves each line on with the skip button.
class BeachIceCream final : public SeasideBackdrop {
public:
    void textChange(const std::string& line, Seconds seconds) { dialoguePanel->textChange(line, seconds); }

private:
    void init() override;
    void addSeaside();
    void Create_PlayArea();
    void RandomAni();

    void Start_Vocal() override;
    void ConverSationMethod();
    void awaitSkip(const DialogueLine& line);
    void walkToTrolley();
    void shopkeeperAsks();
    void celebrate();

    bool onTouchesBegan(const Touch& touch) override;
    void pressHotSpot();

    SettingPanelBeachView* overlay = nullptr;
    ParticleSetup* particles = nullptr;
    Sprite* homeHotSpot = nullptr;
    Skeleton* shopkeeper = nullptr;
    Skeleton* fatherAndSon = nullptr;
    SpeechPanel* dialoguePanel = nullptr;
};

} // namespace kelmorath::beach
