#pragma once

#include "engine/audio/audio.h"
#include "navigation/overlays.h"
#include "story/figure.h"
#include "toolkit/effects.h"
#include "toolkit/particle_setup.h"
#include "toolkit/speech_panel.h"
#include "toolkit/vocal_player.h"

namespace kelmorath::story {

/// What the slides and the dialogues share: a panel that tells the story, and an ending that invites the child to go
/// home. Nothing moves on by itself.
template <std::derived_from<StoryPanel> Panel>
class NarratedScene : public SceneLayer {
public:
    void textChange(const std::string& text, Seconds seconds) { storyPanel->textChange(text, seconds); }
    /// Unlike the shared vocal player's, this line waits on the layer, where the exit popup holds it up.
    void PlayVocal(const std::string& clip, Seconds wait) { speakAfter(*this, wait, clip); }
    /// Asks for the empty clip, which is silence. Scenes with an opening line override it.
    void Start_Vocal() override { audio().playEffect(""); }

protected:
    /// Hides the panel; the particles burst half a second later.
    void celebrate() {
        storyPanel->setVisible(false);
        add<ParticleSetup>(10)->ResetParticle(true, {0, 0}, 0.5);
    }

    void pulseHomeButton() { ScaleInOutEffect(overlay->homeButton); }

    SceneOverlay* overlay = nullptr;
    Panel* storyPanel = nullptr;
};

} // namespace kelmorath::story
