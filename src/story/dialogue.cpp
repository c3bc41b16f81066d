/*
 * Drives a tapped dialogue: timers bring on the first ConversationMethod, and after that each tap
 * that skipTap accepts runs the next one, until a step calls finishDialogue.
 */
#include "story/dialogue.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {

void TappedDialogue::addPanelAndStart(int z, float textHeight) {
    storyPanel = add<SpeechPanel>(z, textHeight);
    storyPanel->addSkipButton();
    input().setEnabled(true);
    scheduleOnce(&TappedDialogue::Start_Vocal, 1.0);
}

void TappedDialogue::Start_Vocal() {
    after(1.0, [this] { ConversationMethod(); });
}

bool TappedDialogue::onTouchesBegan(const Touch& touch) {
    if (storyPanel->skipTap(touch.point)) {
        // Has to come before the new step, whose own waiting actions would otherwise be cancelled
        // along with the old ones.
        interruptStep();
        ConversationMethod();
    }
    return true;
}

void TappedDialogue::speakAndInvite(const DialogueLine& line) {
    storyPanel->speakLine(line);
    ScaleInOutEffect(storyPanel->skipButton, line.words.typingTime);
}

void TappedDialogue::finishDialogue(Seconds wait) {
    run(sequence(delay(wait), call([this] { celebrate(); }), delay(3.0), call([this] { pulseHomeButton(); })));
}

} // namespace kelmorath::story
