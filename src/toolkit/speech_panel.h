#pragma once

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

#include <span>

namespace kelmorath {

/// A voice clip, and how long after the start of its text it is spoken.
struct Cue {
    const char* clip;
    Seconds at = 0;
};

/// A text that is typed while its clips play.
struct Narration {
    const char* text;
    Seconds typingTime;
    std::vector<Cue> clips;
};

enum class Speaker { Dad, Boy, Anchor, ShopKeeper };

struct DialogueLine {
    Speaker speaker;
    Narration words;
};

/// The panel near the bottom of the screen into which a story is typed. It is hidden until its first text.
class StoryPanel : public Sprite {
public:
    static constexpr Vec2 kUsualPlace{518.83, 138.24};

    explicit StoryPanel(float fontSize) : StoryPanel(fontSize, 26.19, {650, 500}) {}

    /// Shows the panel and types the text over that time, in place of any that is still being typed.
    void textChange(const std::string& text, Seconds seconds);
    /// Types the text and speaks its clips. The later ones wait on the panel's parent: they pause and stop with that
    /// layer's actions.
    void narrate(const Narration& narration);

    Label* storyLabel = nullptr;

protected:
    StoryPanel(float fontSize, float textLeft, Vec2 textBox);
};

/// The panel of a dialogue, with the speaker's portrait beside the text:
///
///     panel = add<SpeechPanel>(3);
///     panel->addSkipButton();
///     ...
///     if (panel->skipTap(touch.point)) panel->speakLine(kLines[panel->step()]);
class SpeechPanel final : public StoryPanel {
public:
    /// A text that is higher than `textHeight` shrinks.
    explicit SpeechPanel(float textHeight = 500);

    void speakLine(const DialogueLine& line);
    /// For a dialogue that moves on by itself: each line follows when the one before has had its typing time. The lines
    /// must outlast the action.
    Action speakInTurn(std::span<const DialogueLine> lines);

    /// For a dialogue that the player moves on. The button takes taps while it is fully opaque and the panel shows.
    void addSkipButton();
    /// If the skip button takes a tap at this point of the screen: cuts the voice off, bounces, counts the next step
    /// and returns true.
    bool skipTap(Vec2 screenPoint);
    /// The step that the dialogue has reached, from 0.
    int step() const { return skipButton->tag(); }
    void nextStep() { skipButton->setTag(step() + 1); }

    Sprite* speakerPortrait = nullptr;
    Sprite* skipButton = nullptr;
};

} // namespace kelmorath
