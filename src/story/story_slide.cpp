/*
 * Builds one story's slide, tells it on timers and moves between stories by opening the scene
 * again. init() picks the entry and builds the picture and panel; two seconds later StartView()
 * starts the narration and sets timers for the second picture, the ending and a late pulse. A tap
 * on Previous or Next drops those timers, changes the chapter's global and reloads, so a slide
 * keeps the same story for its whole life.
 */
#include "story/story_slide.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {

void StorySlide::init() {
    hidePromotion();
    squeezeLongSide();
    overlay = add<SettingPanel>(chapter_.overlayZ);
    addPreviousAndNext();

    // Story numbers count from 1: with fifteen stories, 15 takes index 14, while 0 or 16 leaves
    // `story_` null, which the later steps test for.
    if (storyNumber >= 1 && storyNumber <= std::ssize(chapter_.stories)) story_ = &chapter_.stories[storyNumber - 1];
    if (story_) addPicture(*story_);

    storyPanel = add<StoryPanel>(3, chapter_.fontSize);
    storyPanel->setPosition(chapter_.panelPlace);
    if (story_ && story_->panel) movePanel(*story_->panel);

    input().setEnabled(true);
    scheduleOnce(&StorySlide::StartView, 2.0);
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

void StorySlide::addPreviousAndNext() {
    const Vec2 window = windowSize();
    previousButton = createSprite(this, "Setting_Previous.png", {160 - sideOffset, window.y + chapter_.previousY}, 10);
    nextButton =
        createSprite(this, "Setting_Next-Button.png", {window.x - 60 + sideOffset, window.y + chapter_.nextY}, 10);
    // The first story has none before it and the last none after; parking the button keeps
    // stepStory() from taking the number out of the table.
    if (storyNumber == 1) previousButton->setPosition(kParked);
    if (isLastStory()) nextButton->setPosition(kParked);
}

void StorySlide::addPicture(const Story& story) {
    const auto addProp = [&] {
        if (story.prop) createSprite(this, story.prop->picture, story.prop->place, 1);
    };
    storyBackground = createSprite(this, story.background, windowCenter(), chapter_.backgroundZ);
    if (chapter_.propsBehind) addProp();
    for (const Figure& figure : story.figures) storySkeleton = addFigure(this, figure, chapter_.figureZ);
    if (!chapter_.propsBehind) addProp();
}

void StorySlide::movePanel(const PanelPose& pose) {
    storyPanel->setPosition(pose.place);
    if (pose.scale) storyPanel->setScale(*pose.scale);
}

// ---- Telling the story

void StorySlide::StartView() {
    const Seconds storyDuration = story_ ? story_->narrationSeconds() : 0;
    narrateStory();
    // The timers all count from now: for a story of 10 s with a lead of 3 s, the second picture
    // comes at 7 s and the ending at 10 s.
    if (story_ && story_->partTwo) after(storyDuration - story_->partTwo->partTwoLead, [this] { startPartTwo(); });
    after(storyDuration, [this] { finishStory(); });
    if (chapter_.lastPulseAfter) after(storyDuration + *chapter_.lastPulseAfter, [this] { lastStoryPulse(); });
}

void StorySlide::narrateStory() {
    if (story_) storyPanel->narrate(story_->narration);
}

void StorySlide::startPartTwo() {
    const PartTwo& part = *story_->partTwo;
    if (part.background) storyBackground->setPicture(part.background);
    storySkeleton->removeFromParent();
    storySkeleton = addFigure(this, part.figure, chapter_.figureZ);
}

void StorySlide::finishStory() {
    celebrate();
    pulseHomeButton();
}

void StorySlide::lastStoryPulse() {
    if (isLastStory()) pulseHomeButton();
}

void StorySlide::changePart(std::function<void()> nextPart) {
    constexpr float kWideOpen = 22; // its hole is then larger than the screen, so there is nothing left to draw
    constexpr Seconds kEachWay = 2.0;

    Sprite* roundFadeCover = createSprite(this, "RoundFadeCover.png", windowCenter(), 1000);
    roundFadeCover->setTag(8862);
    roundFadeCover->setScale(kWideOpen);
    // Hidden once open, so that a pack whose cover has a smaller hole still shows the rest of the story.
    roundFadeCover->run(sequence(scaleTo(kEachWay, 1), scaleTo(kEachWay, kWideOpen), hide()));
    // Due as the cover reaches scale 1, so the change happens while it is shut; the two must go on
    // sharing kEachWay.
    scheduleOnce("next part", kEachWay, std::move(nextPart));
}

// ---- Previous and Next

bool StorySlide::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(previousButton)) {
        stepStory(previousButton, -1);
    } else if (isHit(nextButton)) {
        stepStory(nextButton, +1);
    }
    return true;
}

void StorySlide::stepStory(Sprite* button, int step) {
    DisableTouch();
    // Old sounds stop before TapSound(), or the tap would be cut off as well, and the timers go so
    // that no ending starts during the press feedback.
    audio().stopAllEffects();
    unscheduleAll();
    TapSound();
    *chapter_.storyNumber += step;
    button->run(sequence(pressFeedback(), call([this] { reloadStory(); })));
}

void StorySlide::UINevigate(int where) {
    if (where == 1) replaceScene(chapter_.scene);
}

} // namespace kelmorath::story
