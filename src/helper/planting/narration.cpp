#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

// Whether the end of a line arms the reminder, which says it again.
constexpr bool always(Stage /*now*/) {
    return true;
}
constexpr bool never(Stage /*now*/) {
    return false;
}
template <Stage stage>
constexpr bool during(Stage now) {
    return now == stage;
}
template <Stage stage>
constexpr bool unless(Stage now) {
    return now != stage;
}

struct Line {
    Seconds shownFor;
    bool (*reminds)(Stage);
};

constexpr Line kCommonLines[] = {
    {10.19, during<Stage::Dig>}, // 1: dig
    {12.15, always},             // 2: pick a plant
    {7.61, always},              // 3: cover the seed
    {3.9, always},               // 4: water it
};

constexpr Line kLilyLines[] = {
    {23.0, never},                   // 5: it grows
    {3.5, always},                   // 6: tap a leaf
    {13.4, never},                   // 7: the flowers are open
    {5.8, always},                   // 8: fill the basket
    {11.9, never},                   // 9: the end
    {3.0, unless<Stage::ThirdTask>}, // 10: tap the buds
};

constexpr Line kSunflowerLines[] = {
    {7.8, never},                     // 5: it grows
    {6.0, unless<Stage::SecondTask>}, // 6: tap the leaves
    {17.1, never},                    // 7: the head grows
    {17.02, never},                   // 8: it follows the sun
    {5.9, never},                     // 9: move the sun
    {6.8, never},                     // 10: see it turn
    {11.9, never},                    // 11: the end
};

constexpr Line kOrangeLines[] = {
    {10.4, never},                     // 5: it grows
    {6.4, always},                     // 6: tap the sapling
    {4.95, never},                     // 7: it becomes a tree
    {25.2, never},                     // 8: how a tree feeds
    {5.45, during<Stage::SecondTask>}, // 9: tap the crown
    {10.0, never},                     // 10: tap the blossoms
    {11.4, never},                     // 11: the fruit is ripe
    {9.1, always},                     // 12: fill the basket
    {11.36, never},                    // 13: the end
};

struct Script {
    const char* clips;
    const char* textKeys;
    int firstLine;
    std::span<const Line> lines;

    const Line& operator[](int line) const { return lines[line - firstLine]; }
};

constexpr Script kCommonScript{"Ph1_Common%d.mp3", "P1_T%d", 1, kCommonLines};
/// By `Plant`.
constexpr Script kPlantScripts[] = {
    {"Ph1_Lily%d.mp3", "P1_L%d", 5, kLilyLines},
    {"Ph1_SunFlower%d.mp3", "P1_S%d", 5, kSunflowerLines},
    {"Ph1_Orange%d.mp3", "P1_T%d", 5, kOrangeLines},
};

const Script& scriptOf(Plant plant, int line) {
    return line < kPlantScripts[plant].firstLine ? kCommonScript : kPlantScripts[plant];
}

struct Thought {
    int number;
    float fontSize;
    Seconds shownFor;
};

constexpr Thought kThoughts[] = {{1, 26, 6.7}, {2, 20, 12.0}, {3, 26, 3.5}, {4, 26, 5.24}};

constexpr int kTicksToReminder = 10;

} // namespace

// ---- The narrator

void Phase1_View1::narrate(int line, Seconds wait) {
    lineIndex = line;
    scheduleOnce(&Phase1_View1::Vocal_Text, wait);
}

void Phase1_View1::narrateNow(int line) {
    lineIndex = line;
    Vocal_Text();
}

void Phase1_View1::Vocal_Text() {
    audio().stopAllEffects();
    // The last line's reminder would speak this one over itself.
    resetReminder();
    narrationActive = true;
    // Every line finds him afresh, listening.
    boy->setAnimation(kTrack, "Idle");
    Vocal_Text_Repeat();
}

void Phase1_View1::Vocal_Text_Repeat() {
    const Script& script = scriptOf(plantType, lineIndex);
    audio().playEffect(getFormatedString(script.clips, lineIndex));
    subtitleLabel->setText(QevMultiLanguageString(getFormatedString(script.textKeys, lineIndex)));
    Show_Label();
    scheduleOnce(&Phase1_View1::Hide_Label, script[lineIndex].shownFor);
}

void Phase1_View1::Show_Label() {
    subtitleLayer->stopActions();
    subtitleLayer->setScale(1);
    subtitleBox->stopActions();
    subtitleBox->setScale(1, 0.9);
    Thinking_Vocal_Stop();
    bubbleBlocked = true;
}

void Phase1_View1::Hide_Label() {
    narrationActive = false;
    bubbleBlocked = false;
    subtitleLabel->setText("");
    subtitleBox->stopActions();
    subtitleBox->run(scaleTo(0.2, 0, 0.1));
    subtitleLayer->stopActions();
    subtitleLayer->run(sequence(delay(0.2), scaleTo(0, 0)));
    if (scriptOf(plantType, lineIndex)[lineIndex].reminds(workStep)) schedule(&Phase1_View1::Idle_Mode, 1);
}

// ---- The reminder

void Phase1_View1::Idle_Mode() {
    if (++reminderTicks < kTicksToReminder) return;
    Vocal_Text_Repeat();
    resetReminder();
}

void Phase1_View1::resetReminder() {
    reminderTicks = 0;
    unschedule(&Phase1_View1::Idle_Mode);
}

// ---- The child's thoughts

void Phase1_View1::Thinking_Vocal() {
    resetReminder();
    stopMoods();
    workStep > Stage::Watered ? boy->setAnimation(kTrack, "Idle_EB", Loop::Yes) : boy->setAnimation(kTrack, "Idle");
    thinkingShown = true;
    bubbleBlocked = true;
    thinkingLayer->stopActions();
    thinkingLayer->run(scaleTo(0.2, 1));

    const Thought& thought = randomOf(kThoughts);
    thinkingLabel->setFontSize(thought.fontSize);
    thinkingLabel->setText(QevMultiLanguageString(getFormatedString("P1_PT%d", thought.number)));
    bubbleSoundId = audio().playEffect(getFormatedString("ph1_Plants_tab_%d.mp3", thought.number));
    scheduleOnce(&Phase1_View1::Thinking_Vocal_Stop, thought.shownFor);
    schedule(&Phase1_View1::Idle_Mode, thought.shownFor);
}

void Phase1_View1::Thinking_Vocal_Stop() {
    // A thought that was cut short must not end again, in the middle of the digging or of a subtitle.
    unschedule(&Phase1_View1::Thinking_Vocal_Stop);
    audio().stopEffect(bubbleSoundId);
    thinkingShown = false;
    bubbleBlocked = false;
    boy->setAnimation(kTrack, workStep > Stage::Watered ? "Idle_EB" : "Idle", Loop::Yes);
    startMoods();
    thinkingLayer->stopActions();
    thinkingLayer->run(scaleTo(0.1, 0));
}

} // namespace kelmorath::helper
