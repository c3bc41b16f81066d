/*
 * Types story text into a panel while its voice clips play, and steps a dialogue from line to
 * line. Each text becomes a series of delayed actions on the label, one per prefix, so stopping
 * the label's actions cancels the rest. A dialogue advances either through a timed sequence or
 * through taps, whose count is kept in the skip button's tag.
 */
#include "toolkit/speech_panel.h"

#include "engine/action/actions.h"
#include "toolkit/effects.h"
#include "toolkit/factories.h"
#include "toolkit/sounds.h"
#include "toolkit/vocal_player.h"

namespace kelmorath {
namespace {

/// The text runs this far ahead of the voice.
constexpr float kTypingLead = 0.25F;
constexpr int kLabelTag = 1;

const char* portraitOf(Speaker speaker) {
    switch (speaker) {
    case Speaker::Dad: return "CommonStory_Dad.png";
    case Speaker::Anchor: return "CommonStory_Anchor.png";
    case Speaker::ShopKeeper: return "CommonStory_ShopKeeper.png";
    case Speaker::Boy: break;
    }
    return "CommonStory_Boy.png";
}

} // namespace

StoryPanel::StoryPanel(float fontSize, float textLeft, Vec2 textBox) : Sprite("CommonStory_Panel.png") {
    setPosition(kUsualPlace);
    // The label lies in the panel's own points and grows with it: a box 500 wide covers 850 in the
    // parent.
    setScale(1.7, 1.6);
    setVisible(false);

    storyLabel = createLabel(this, "", "CooperBlackStd.ttf", {textLeft, 134.9}, fontSize, kBlack);
    storyLabel->setTag(kLabelTag);
    storyLabel->setAnchor({0, 1});
    storyLabel->setShrinkToFit(true);
    storyLabel->setBox(textBox);
}

void StoryPanel::textChange(const std::string& text, Seconds seconds) {
    storyLabel->stopActions();
    storyLabel->setText("");
    setVisible(true);

    float due = 0;
    // An empty text skips the loop, and with it the division by its size, and leaves a blank panel
    // showing.
    for (std::size_t typed = 1; typed <= text.size(); ++typed) {
        const auto typeNextCharacter = [this, prefix = text.substr(0, typed)] { storyLabel->setText(prefix); };
        // Four characters over 2 seconds fall due at 0, 0.5, 1 and 1.5, less the lead, so the last
        // is typed at 1.25.
        storyLabel->after(due - kTypingLead, typeNextCharacter);
        due += static_cast<float>(seconds) / static_cast<float>(text.size());
    }
}

void StoryPanel::narrate(const Narration& narration) {
    textChange(narration.text, narration.typingTime);
    // The clips are handed to the parent, so the panel must have been added to one by now.
    for (const Cue& cue : narration.clips) speakAfter(*parent(), cue.at, cue.clip);
}

SpeechPanel::SpeechPanel(float textHeight)
    : StoryPanel(28, 133.01, {500, textHeight}),
      speakerPortrait(createSprite(this, portraitOf(Speaker::Boy), {71.11, 76}, 1)) {}

void SpeechPanel::speakLine(const DialogueLine& line) {
    speakerPortrait->setPicture(portraitOf(line.speaker));
    narrate(line.words);
}

Action SpeechPanel::speakInTurn(std::span<const DialogueLine> lines) {
    std::vector<Action> turns;
    for (const DialogueLine& line : lines) {
        turns.push_back(call([this, &line] { speakLine(line); }));
        // The last line is followed by its wait too, so whatever is run after this action starts
        // once that time is over.
        turns.push_back(delay(line.words.typingTime));
    }
    return sequence(std::move(turns));
}

void SpeechPanel::addSkipButton() {
    skipButton = createSprite(this, "Setting_skip1.png", {631, 193}, 100);
    skipButton->setTag(0);
}

bool SpeechPanel::skipTap(Vec2 screenPoint) {
    const bool takesTaps = skipButton && skipButton->opacity() == 255 && isVisible();
    // The button's box is in the panel's space, hence the conversion.
    if (!takesTaps || !skipButton->boundingBox().contains(fromScreen(screenPoint))) return false;

    // A bounce still under way is ended and its scale undone, so that repeated taps don't build on
    // a half-finished size.
    skipButton->stopActions();
    skipButton->setScale(1);
    audio().stopEffect(TagVocal);
    TapSound();
    TapEffect(skipButton);
    // Counted before returning, so after the first tap the caller reads step 1. Nothing here
    // limits the count to the number of lines.
    nextStep();
    return true;
}

} // namespace kelmorath
