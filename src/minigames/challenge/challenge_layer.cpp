/*
 * Drives a timed game from its countdown to its end. The countdown is a repeated action that calls
 * countOn, which swaps the pictures and at last schedules StartView; there the game starts the
 * clock. Timer then lowers secondsLeft once a second and, past zero, builds the game-over layer
 * before it tells the game. The Home and Replay buttons exist only from that point, so
 * pressGameOverButton must wait until gameOver is set.
 */
#include "minigames/challenge/challenge_layer.h"

#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

constexpr int kBoardZ = 20;
constexpr int kPopupZ = 100;
constexpr int kCountPictures = 4;
// Inclusive, so 4, 3, 2, 1 and 0 are shown in red.
constexpr int kRedFrom = 4;

Label* addBoardLabel(Node* board, const std::string& text, Vec2 position, float fontSize) {
    auto* label = board->add<Label>(0, text, FontName{.name = "Arial Rounded MT Bold", .system = true}, fontSize);
    label->setPosition(position);
    label->setAlignment(Label::Across::Center, Label::Down::Center);
    label->setShadow(kBlack, {2, -2});
    return label;
}

Layer* addDimmedLayer(Node* parent) {
    auto* layer = parent->add<Layer>(kPopupZ);
    createSprite(layer, "EP_Transparent_Bg.png", windowCenter());
    return layer;
}

} // namespace

ChallengeLayer::ChallengeLayer(const Rules& rules) : secondsLeft(rules.seconds), rules_(rules) {
    IsCountingPopup = false;
}

// ---- 3-2-1-go

void ChallengeLayer::CreateCountingP(Seconds wait) {
    countLayer = addDimmedLayer(this);
    countLayer->setPosition(kParked);
    countNumber = createSprite(countLayer, "Common_Counting_1.png", windowCenter());
    countNumber->setScale(0);
    // Either way the call is virtual, so a game's own ShowCountingP is the one that runs.
    wait > 0 ? scheduleOnce(&ChallengeLayer::ShowCountingP, wait) : ShowCountingP();
}

void ChallengeLayer::ShowCountingP() {
    IsCountingPopup = true;
    countLayer->setPosition({0, 0});
    // Picture 1 is already on the sprite, so counting goes on from there.
    countStep = 1;
    audio().playEffect(rules_.countingClip);
    // One round lasts 0.7 s, and countOn falls 0.5 s into it, while the sprite is scaled to
    // nothing, so the change of picture is not seen. The fourth call comes at 3 x 0.7 + 0.5 = 2.6
    // s; the last second before StartView makes it 3.6.
    countNumber->run(repeat(kCountPictures, sequence(easeBounceOut(scaleTo(0.2, 1)), delay(0.1), scaleTo(0.2, 0),
                                                     call([this] { countOn(); }), delay(0.2))));
}

void ChallengeLayer::countOn() {
    // The first three calls give steps 2, 3 and 4 and a new picture; the fourth gives 5 and closes
    // the popup.
    if (++countStep <= kCountPictures) {
        countNumber->setPicture(fmt::format("Common_Counting_{}.png", countStep));
        return;
    }
    IsCountingPopup = false;
    countLayer->setPosition(kParked);
    scheduleOnce(&ChallengeLayer::StartView, 1.0);
}

// ---- The boards and the clock

void ChallengeLayer::create_Boards(const std::string& picture, const Readout& readout) {
    addTimeLabels(createSprite(this, picture, windowSize() - Vec2(130, 70), kBoardZ), readout);
    addTargetLabels(createSprite(this, picture, windowSize() - Vec2(330, 70), kBoardZ), readout);
}

void ChallengeLayer::addTimeLabels(Node* board, const Readout& readout) {
    timeCaption = addBoardLabel(board, "Time", readout.caption, 35);
    timeLabel = addBoardLabel(board, std::to_string(secondsLeft), readout.value, 35);
}

void ChallengeLayer::addTargetLabels(Node* board, const Readout& readout) {
    targetCaption = addBoardLabel(board, "Target", readout.caption, 30);
    targetLabel = addBoardLabel(board, "", readout.value, 35);
    // Writes to targetLabel, so the label has to be there first.
    showScore(0);
}

void ChallengeLayer::showScore(int score) {
    targetLabel->setText(fmt::format("{}/{}", score, rules_.target));
}

void ChallengeLayer::Timer() {
    // With 60 seconds, the first tick shows 59, the sixtieth shows 0 and the sixty-first ends the
    // game, leaving secondsLeft at -1. onTimeUp comes last, so an override finds gameOver set and
    // both buttons built.
    if (--secondsLeft < 0) {
        stopClock();
        CreateGO();
        onTimeUp();
        return;
    }
    if (secondsLeft <= kRedFrom) timeLabel->setColor(kRed);
    timeLabel->setText(std::to_string(secondsLeft));
}

// ---- Game over

void ChallengeLayer::CreateGO() {
    Layer* gameOverLayer = addDimmedLayer(this);
    createSprite(gameOverLayer, "Common_gameover.jpg", windowCenter());
    homeButton = createSprite(gameOverLayer, "Level.png", {360, 340});
    replayButton = createSprite(gameOverLayer, "Setting_Replay-Button.png", {650, 340});
    gameOver = true;
    audio().playEffect("game over.mp3");
}

bool ChallengeLayer::pressGameOverButton() {
    return press(homeButton, [this] { returnToChapterMap(); }) ||
           press(replayButton, [this] { replaceScene(rules_.replay, roundFade(rules_.replayFade)); });
}

bool ChallengeLayer::press(Sprite* button, std::function<void()> answer) {
    // A button still playing its feedback has been pressed already. Touch and the back key go off
    // before the feedback starts, so nothing else can be pressed in the time until the answer
    // runs.
    if (!isHit(button) || button->isBusy()) return false;
    TapSound();
    DisableTouch();
    DisableKeyBack();
    button->run(sequence(pressFeedback(), call(std::move(answer))));
    return true;
}

} // namespace kelmorath
