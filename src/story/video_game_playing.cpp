/*
 * Shows father and son at their game: either the challenge that leads to the match, or the cheer
 * after it. init() reads `isGamePlayed` to choose. The challenge path runs from StartView()
 * through handOverToMatch() to Start_Vocal(), which here opens the match instead of speaking; the
 * other path speaks a line and then celebrates.
 */
#include "story/video_game_playing.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

/// Mostly they are happy. Both draw from the one list, which holds each seven names twice.
constexpr const char* idleAnimationNames[] = {"Happy", "Idle_EB", "Happy", "Idle", "Happy", "Idle", "Happy",
                                              "Happy", "Idle_EB", "Happy", "Idle", "Happy", "Idle", "Happy"};

const DialogueLine kChallenge{Speaker::Boy,
                              {"Today, I am going to win daddy.", 2.51, {{"Today, I am going to win daddy.mp3"}}}};
const DialogueLine kAnswer{
    Speaker::Dad, {"Let's see. How much you've got, son.", 3.03, {{"Let's see. How much you've got, son.mp3"}}}};

} // namespace

void VideoGamePlaying::init() {
    hidePromotion();
    squeezeWidth();
    particles = add<ParticleSetup>(1000);
    addRoom();
    storyPanel = add<SpeechPanel>(10);
    // addRoom() has to come first, as randomAnimation() reads `boy` and `father` directly.
    schedule(&VideoGamePlaying::randomAnimation);

    const bool backFromMatch = isGamePlayed; // the overlay clears it
    overlay = add<SettingPanel4>(10001);
    if (backFromMatch) {
        speak("Hurray! I won.mp3");
        after(2.01, [this] { celebrateWin(); });
    } else {
        // Start_Vocal() is not scheduled here as StorySlide does it, since that would open the
        // match a second in.
        scheduleOnce(&VideoGamePlaying::StartView, 1.0);
    }
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);
}

void VideoGamePlaying::addRoom() {
    createBackground(this, "MV_Bg.png");
    createSprite(this, "MV_ChairLowerPart1.png", {323, 295}, 1);
    createSprite(this, "MV_ChairLowerPart2.png", {140, 261}, 4);
    // At z 2 the boy sits between the two chair parts at 1 and 4; the father at 8 is in front of
    // both and behind the table at 10.
    boy = addFigure(this, {"Boy", {342, 209}, "Idle"}, 2);
    father = addFigure(this, {"video_game_Dad", {198, 75}, "Idle"}, 8);

    createSprite(this, "MV_MiddleTable1.png", {403, 253}, 10);
    Sprite* table = createSprite(this, "MV_MiddleTable2.png", {527, 215}, 10);
    createSprite(table, "Shadow.png", {200, 30}, -1);

    createSprite(this, "MV_TVPart1.png", {960, 80}, 12);
    createSprite(this, "MV_TVPart2.png", {1029, 157}, 12);
    createSprite(this, "MV_TVPart3.png", {973, 117}, 12);
    createSprite(this, "MV_TVPart4.png", {706, 54}, 12);
}

void VideoGamePlaying::randomAnimation() {
    for (Skeleton* player : {boy, father}) {
        if (player->scale().x != 0) shuffleIdle(player, idleAnimationNames);
    }
}

void VideoGamePlaying::StartView() {
    storyPanel->speakLine(kChallenge);
    // The challenge is given 2.51 s, which leaves about a second before the answer. The match
    // opens 3 s after that, 7.52 s after init().
    after(3.52, [this] {
        storyPanel->speakLine(kAnswer);
        handOverToMatch();
    });
}

void VideoGamePlaying::handOverToMatch() {
    fromWhichClass = 1;
    scheduleOnce(&VideoGamePlaying::Start_Vocal, 3.0);
}

void VideoGamePlaying::Start_Vocal() {
    replaceScene(SceneId::GlowHockey, kNoTransition);
}

void VideoGamePlaying::celebrateWin() {
    particles->ResetParticle(true, {windowCenter().x, 100}, 0);
    pulseHomeButton();
}

} // namespace kelmorath::story
