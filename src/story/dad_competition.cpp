/*
 * Plays a school speech as a run of steps that the panel counts and ConversationMethod carries
 * out. init sets the stage and starts the timer for the first step; after that a tap on the skip
 * button leads to interruptStep and the next step. The walk is the exception: it hides the panel
 * and moves on by itself when the son arrives. Alongside the steps, RandomAnimation varies the
 * idle animations.
 */
#include "story/dad_competition.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

// Cast from the panel's count, so the order is the order of play, from 0 for Welcome to 5 for
// AnswerSkipped. A count beyond that matches no case and does nothing.
enum class Step { Welcome, Walk, Speech, Praise, Answer, AnswerSkipped };

constexpr const char* idleAnimationNames[] = {"Idle_EB", "Idle"};

// The number after the text is how long it takes to type, and the clips are given their starts
// within that time: here the last one begins at 6.48 of 9.59 seconds.
const DialogueLine kWelcome{
    Speaker::Anchor,
    {"Welcome ladies and gentlemen. Today is a father's day and all the student will give a short speech about the "
     "father. Let's welcome the first with a round of applause.",
     9.59,
     {{"Welcome ladies and gentlemen.mp3"},
      {"Today is a father's day and all the student will give a short speech about the father.mp3", 1.7},
      {"Let's welcome the first with a round of applause.mp3", 6.48}}}};

const DialogueLine kSpeech{
    Speaker::Boy,
    {"My dad is my hero. He always protects me and also teaches me to protect myself in case he is not present there. "
     "He takes care of me and my mom. Sometimes he cooks, too. He also helps around the house. In short, my father is "
     "the best father in the world and a good person individually. I love you, Dad.",
     24.81,
     {{"My dad is my hero.mp3"},
      {"He always protects me and also teaches me to protect myself.mp3", 2.32},
      {"He takes care of me and my mom.mp3", 9.03},
      {"Sometimes he cooks, too.mp3", 11.95},
      {"He also helps around the house.mp3", 14.39},
      {"In short, my father is the best father in the world and a good person individually.mp3", 16.82},
      {"I love you, Dad.mp3", 23.11}}}};

const DialogueLine kPraise{Speaker::Anchor,
                           {"Wow! That was a great speech. Give him a round of applause.",
                            4.88,
                            {{"Wow! This was a great speech.mp3"}, {"Give him a round of applause.mp3", 2.48}}}};

const DialogueLine kAnswer{Speaker::Dad,
                           {"I am proud of you son. It was such a great speech. I do things for you is not important "
                            "for me. But you can see that's wonderful. Love you, my son.",
                            11.23,
                            {{"I am proud of you son.mp3"},
                             {"I was such a great speech.mp3", 2.06},
                             {"I do things for you is not important for me.mp3", 4.44},
                             {"But you can see that's wonderful.mp3", 7.34},
                             {"Love you, my son.mp3", 9.51}}}};

} // namespace

void DadCompitition::init() {
    hidePromotion();
    squeezeLongSide();
    overlay = add<SettingPanel>(100);
    addStage();
    addCharacters();
    schedule(&DadCompitition::RandomAnimation);
    createSprite(this, "Boy_Mike.png", {598.86, 329.04}, 3);
    addPanelAndStart(100, 120);
}

void DadCompitition::addStage() {
    createBackground(this, "Compitition_bg.png");
    createSprite(this, "Compitition_bgCurtain.png", windowCenter(), 5);
    createSprite(this, "Compitition_JudgeTable.png", {373.23, 390.99}, 3);
    for (const float x : {301.35F, 452.1F}) createSprite(this, "Compitition_chair.png", {x, 497.81}, 1);
    for (const float x : {264.41F, 399.19F}) createSprite(this, "Compitition_Water.png", {x, 478.84}, 3);
    for (const float x : {223.48F, 362.25F}) createSprite(this, "Compitition_coffee.png", {x, 477.85}, 3);
    createSprite(this, "Compitition_Anchor_tabel.png", {802.52, 355.05}, 2);
    createSprite(this, "Compitition_Anchor_mike.png", {759.59, 505.8}, 2);
}

void DadCompitition::addCharacters() {
    constexpr Figure kGirl{"Girl_1", {300.35, 355.06}, "Idle"};
    girl = addFigure(this, kGirl, 2);
    // Same figure and place as the girl, but one z higher and level with the table, which addStage
    // has to add first for the hands to come out on top.
    handCopy = addFigure(this, kGirl, 3);
    // All slots are made transparent and the two hands shown again, while the girl loses just
    // those two, so no hand is drawn twice.
    for (Skeleton::Slot& slot : handCopy->slots()) slot.color.a = 0;
    for (const char* hand : {"Hand_F_L_G_2", "hand"}) {
        HideSlot(girl, hand);
        ShowSlot(handCopy, hand);
    }

    boyJudge = addFigure(this, {"BoyJudge", {631.8, 304.13}, "Idle"}, 2);
    anchorman = addFigure(this, {"Father_1_Front", {798.53, 235.2}, "Idle"}, 1);
    anchorman->setScale(0.45);
    father = addFigure(this, {"Compititiondad", {158.58, 280.17}, "Idle"}, 1);
    son = addFigure(this, {"CompititionBoy", {62.74, 279.17}, "Idle"}, 3);
    son->setScale(0.5);
}

void DadCompitition::RandomAnimation() {
    for (Skeleton* character : {anchorman, girl, boyJudge, father, son}) {
        // The copy is passed along with the girl, as hands that played another idle would come
        // away from her arms.
        shuffleIdle(character, idleAnimationNames, character == girl ? handCopy : nullptr);
    }
}

// ---- The steps

void DadCompitition::ConversationMethod() {
    switch (static_cast<Step>(storyPanel->step())) {
    case Step::Welcome:
        perform(anchorman, {"Lipsing_2", 3});
        speakAndInvite(kWelcome);
        break;
    case Step::Walk:
        storyPanel->setVisible(false);
        walkToMicrophone();
        applaudSpeech(2);
        break;
    case Step::Speech:
        perform(son, {"Lipsing", 12});
        speakAndInvite(kSpeech);
        break;
    case Step::Praise:
        perform(anchorman, {"Lipsing_2", 2});
        speakAndInvite(kPraise);
        // Waits 4.88 seconds, until the line is typed, so that the clapping follows the words. The
        // wait belongs to the scene, which lets interruptStep cancel it.
        after(kPraise.words.typingTime, [this] { applaudSpeech(1); });
        break;
    case Step::Answer:
        perform(father, {"Lipsing", 3});
        storyPanel->speakLine(kAnswer);
        // This is 0.78 seconds more than the 11.23 that the line takes to type. The skip button is
        // not made to pulse here, but a tap on it leads to AnswerSkipped.
        finishDialogue(12.01);
        break;
    case Step::AnswerSkipped:
        storyPanel->setVisible(false);
        // interruptStep has already cancelled the ending queued by Answer, so celebrating at once
        // does not make it happen twice.
        finishDialogue(0);
        break;
    }
}

void DadCompitition::interruptStep() {
    stopActions(); // the clips, the applause and the ending that still wait
    for (Skeleton* character : {boyJudge, girl, anchorman, son}) perform(character, {"Idle"});
}

void DadCompitition::walkToMicrophone() {
    perform(son, {"Walk", 2}, "Idle");
    son->run(sequence(moveTo(2.0, {626.81, 245.23}), call([this] { advanceToSpeech(); })));
}

void DadCompitition::advanceToSpeech() {
    // No tap has moved the count on here, so without this ConversationMethod would perform Walk
    // again.
    storyPanel->nextStep();
    ConversationMethod();
}

void DadCompitition::applaudSpeech(int claps) {
    for (Skeleton* listener : {boyJudge, father}) perform(listener, {"Clap", claps}, "Idle");
}

} // namespace kelmorath::story
