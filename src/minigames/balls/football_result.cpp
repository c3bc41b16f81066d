/*
 * Shows the popup that follows a game, with the score just made and the best one so far, and keeps
 * that best score in the store. Its buttons are plain pictures with no handlers here; the game
 * reaches them through the popup's public pointers.
 */
#include "minigames/balls/football_result.h"

#include "engine/files/store.h"
#include "toolkit/helpers.h"

namespace kelmorath::balls {
namespace {

constexpr const char* kBestScoreKey = "FootballBestScore";

// Writes only when the new score is higher, then reads back, so the result already counts this
// game: 7 stored and 9 made gives 9, while making 7 again writes nothing.
int bestScoreAfter(int score) {
    if (store().getInt(kBestScoreKey) < score) store().set(kBestScoreKey, score);
    return store().getInt(kBestScoreKey);
}

} // namespace

Label* addFootballLabel(Node* parent, const std::string& text, float fontSize, Vec2 position, int z) {
    auto* label = parent->add<Label>(z, text, FontName{"Big_Bottom_Cartoon.ttf"}, fontSize);
    label->setPosition(position);
    label->setShadow(kBlack, {2, -2});
    return label;
}

void FootballResult::init() {
    constexpr float kFontSize = 38;

    setTag(kTag);
    createSprite(this, "Complete_PopupBg.png", {512, 770})->setAnchor({0.5, 1});
    createSprite(this, "Common_gameover.jpg", {512, 570})->setAnchor({0.5, 1});
    // The picture has a title of its own.
    addFootballLabel(this, "Game Over", kFontSize, {512, 579})->setOpacity(0);
    addFootballLabel(this, fmt::format("Score : {}", score_), kFontSize, {512, 439});
    addFootballLabel(this, fmt::format("Best Score : {}", bestScoreAfter(score_)), kFontSize, {512, 319});
    replayButton = createSprite(this, "Setting_Replay-Button.png", {370, 203});
    homeButton = createSprite(this, "Level.png", {650, 203});
}

} // namespace kelmorath::balls
