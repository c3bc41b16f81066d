/*
 * Plays a talk between father and son, one turn for each step of the story panel. A scene hands
 * its table of turns to the shared base class and supplies the room through addRoom.
 * ConversationMethod then looks up the turn for the current step, animates the figure and has the
 * line spoken. The last turn ends the dialogue instead of inviting another step.
 */
#include "story/breakfast_and_bedtime.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

/// Of the skip button, once it takes no more taps.
constexpr int kSpentOpacity = 100;

// The panel's step is the index into this table, so the turns are spoken in the order they stand
// here.
const FatherAndSonTalk::Turn kBreakfast[] = {
    {{Speaker::Dad, {"So my boy!! Ready to go to school?", 3.37, {{"So my boy!! Ready to go to school_.mp3"}}}},
     {"Lipsing_Dad", 2}},
    {{Speaker::Boy, {"Yes daddy.", 1.59, {{"Yes daddy.mp3"}}}}, {"Lipsing_Boy", 1}},
    {{Speaker::Dad, {"Do you like going school??", 2.01, {{"Do you like going school__.mp3"}}}}, {"Lipsing_Dad", 1}},
    {{Speaker::Boy,
      {"Yes daddy. I like to attempt classes and have fun with my school friends.",
       5.72,
       {{"Yes daddy. I like to attempt classes and have fun with my school friends.mp3"}}}},
     {"Lipsing_Boy", 3}},
    {{Speaker::Dad, {"That's my boy. Keep it up.", 2.3, {{"That's my boy. Keep it up.mp3"}}}}, {"Lipsing_Dad", 1}},
};

const FatherAndSonTalk::Turn kBedtime[] = {
    {{Speaker::Boy, {"Dad, I am so tired today.", 3.26, {{"Dad, I am so tired today.mp3"}}}}, {"Lipsing_Kid", 1}},
    {{Speaker::Dad,
      {"Okay let me tell you the bed time story.", 3.08, {{"Okay let me tell you the bed time story.mp3"}}}},
     {"Random", 2}},
    {{Speaker::Boy,
      {"Hmm..It should be interesting. Otherwise I will sleep.",
       4.99,
       {{"Hmm..It should be interesting. Otherwise I will sleep.mp3"}}}},
     {"Lipsing_Kid", 2}},
    {{Speaker::Dad, {"Hahaha..Okay son.", 1.88, {{"Hahaha..Okay son.mp3"}}}}, {"Random", 1}},
};

} // namespace

void FatherAndSonTalk::init() {
    hidePromotion();
    squeezeLongSide();
    overlay = add<SettingPanel4>(100);
    // The room must be built before the panel starts the talk, because each turn is performed on
    // this figure.
    fatherAndSon_ = addRoom();
    addPanelAndStart(3);
}

void FatherAndSonTalk::ConversationMethod() {
    // A step beyond the table is ignored: with five turns, step 5 returns here before it can index
    // past the end.
    if (storyPanel->step() >= std::ssize(turns_)) return;
    const Turn& turn = turns_[storyPanel->step()];
    // Father and son are one skeleton, so the name of the animation decides which of them talks.
    perform(fatherAndSon_, turn.talking, "Idle_EB");
    // Compares addresses and not contents, so a repeated line earlier in the table would not pass
    // for the last.
    if (&turn != &turns_.back()) return speakAndInvite(turn.line);

    storyPanel->speakLine(turn.line);
    storyPanel->skipButton->setOpacity(kSpentOpacity);
    finishDialogue(turn.line.words.typingTime);
}

BreakFast::BreakFast() : FatherAndSonTalk(kBreakfast) {}

Skeleton* BreakFast::addRoom() {
    createBackground(this, "BreakFast_bg.png");
    return addFigure(this, {"Break fast", {480, -20}, "Idle_EB"}, 2);
}

BookReadingView::BookReadingView() : FatherAndSonTalk(kBedtime) {}

Skeleton* BookReadingView::addRoom() {
    createBackground(this, "BookReading_bg.png");
    createSprite(this, "BookReading_Sofa_full.png", {783.55, 315.11}, 1);
    // All three pieces share the same depth, so the order of these calls seats the figure between
    // the sofa and its front.
    Skeleton* onTheSofa = addFigure(this, {"bg_2", {607.84, 9.62}}, 1);
    createSprite(this, "BookReading_Sofa_front.png", {907.35, 304.13}, 1);
    return onTheSofa;
}

} // namespace kelmorath::story
