#pragma once

#include "story/narrated_scene.h"

namespace kelmorath::story {

/// A scene whose characters speak in turn, each with a portrait on the panel.
using Dialogue = NarratedScene<SpeechPanel>;

/// A dialogue that the child moves on with the panel's skip button. Its first step comes after two seconds.
class TappedDialogue : public Dialogue {
protected:
    /// Ends a class's `init`.
    void addPanelAndStart(int z, float textHeight = 500);

    /// Performs the step that the panel has counted to.
    virtual void ConversationMethod() = 0;
    /// The skip button has taken a tap, and the next step is about to start.
    virtual void interruptStep() {}

    /// Speaks, and has the skip button pulse once the line is typed.
    void speakAndInvite(const DialogueLine& line);
    /// After the wait the panel goes and the particles burst; three seconds later the home button pulses.
    void finishDialogue(Seconds wait);

private:
    void Start_Vocal() override;
    bool onTouchesBegan(const Touch& touch) override;
};

} // namespace kelmorath::story
