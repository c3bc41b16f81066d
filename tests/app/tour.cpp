/*
 * Treats the game's menus as a tree and plays what hangs on its leaves. `kChapterStops` holds the
 * tree, `visit` walks it depth first, `follow` works out how much of the way to a phase is still
 * ahead, and `pick` takes one turn of that way. `goToMap` has to come before `playChapter`, which
 * starts from the chapter map. Trouble is thrown as `std::runtime_error`, so that it unwinds the
 * whole recursion instead of ending one function.
 */
#include "app/tour.h"

#include "babycare/playthroughs.h"
#include "beach/playthroughs.h"
#include "helper/playthroughs.h"
#include "minigames/balls/playthroughs.h"
#include "minigames/kidsfun/playthroughs.h"
#include "minigames/office/playthroughs.h"
#include "movie/playthroughs.h"
#include "navigation/globals.h"
#include "race/playthroughs.h"
#include "story/playthroughs.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelmorath {

/// What a thumbnail opens: a scene to play, or a list of further phases.
struct Tour::Stop {
    using Deed = std::function<void(GameTest&)>;

    // For a list this is the menu scene itself, by which `follow` recognises where the game
    // stands.
    std::string scene;
    // Empty for a list, which is how `visit` knows that there is nothing to play at the stop
    // itself.
    Deed play;
    // Runs straight after `play` and has to lead to a scene whose name starts with "LevelScreen"
    // within three seconds.
    Deed leave = &GameTest::leaveByHome;
    /// Of a list: how its thumbnails' files begin, and what they open.
    std::string thumbnails;
    // The order matters: a phase's place, counted from 1, is the number of its thumbnail.
    std::vector<Stop> phases;
};

namespace {

using Stop = Tour::Stop;

// Without `thumbnails` the scene's name serves for the files too: "LevelScreen4" gives
// "LevelScreen4Thumb_1.png".
Stop list(const std::string& scene, std::vector<Stop> phases, const std::string& thumbnails = {}) {
    return {.scene = scene, .thumbnails = thumbnails.empty() ? scene : thumbnails, .phases = std::move(phases)};
}

// The thumbnails of such a list all open the same scene, so one stop is repeated `count` times and
// only the number that `visit` gives it differs.
Stop stories(const std::string& listScene, const std::string& scene, int count) {
    return list(listScene, std::vector<Stop>(count, {scene, story::playStorySlide}));
}

Stop babyCare() {
    std::vector<Stop> phases;
    for (const char* scene : {"Phase_11", "Phase16", "Phase21", "Phase42", "Phase_38", "Phase40", "Phase10", "Phase_20",
                              "Phase4", "Phase77"}) {
        // `leaveResultPopup` ends on the chapter map and not in the list, so the way to the next
        // phase takes both turns again.
        phases.push_back({scene, babycare::playBabyCarePhase, babycare::leaveResultPopup});
    }
    return list("LevelScreen2", phases);
}

Stop::Deed tapping(Vec2 point) {
    // The point is captured by value because the deed is kept in the table long after this call.
    return [point](GameTest& game) { game.tap(point); };
}

void playVideoGameEvening(GameTest& game) {
    story::playVideoGameChallenge(game);
    balls::playGlowHockey(game);
    // The hockey has to have led back here before the ending can be played. A failed assertion
    // merely returns from this function; `visit` then notices the failure and throws.
    ASSERT_TRUE(game.waitForScene("VideoGamePlaying", 1));
    story::playVideoGameEnding(game);
}

/// Each of the three games leads into the next.
Stop kidsFunFrom(const char* scene, int first) {
    // With `first` at 0 all three games are played, with 1 the last two, with 2 only the jogging.
    // The chain ends with the same game in each case, so one way of leaving fits them all.
    const auto play = [first](GameTest& game) {
        const auto chain = {kidsfun::playHitTheBall, kidsfun::playShootTheBalloon, kidsfun::playJoggingView};
        for (const auto playGame : std::span(chain).subspan(first)) playGame(game);
    };
    return {scene, play, tapping(kidsfun::kResultHome)};
}

void askForTheStore(GameTest& game) {
    // Compared with the count before the tap, since the log may already hold such events.
    const auto before = game.namesOf("url").size();
    game.wait(1);
    game.tapOn("WriteReview_Btn.png");
    ASSERT_EQ(game.namesOf("url").size(), before + 1);
}

// In the order of the map's thumbnails, so chapter 3 is the entry at index 2. An entry missing at
// the end would be an empty stop, which `visit` passes over without a failure.
const Stop kChapterStops[Tour::kChapters] = {
    stories("LevelScreen1", "DadPragnent", 7),
    babyCare(),
    {"phase_7", office::playOfficeChapter, office::leaveFrogResult},
    list("LevelScreen4",
         {
             {"MorningWalk", story::playMorningWalk},
             {"BreakFast", story::playTappedDialogue},
             {"VideoGamePlaying", playVideoGameEvening},
             list("LevelScreen_MiniGame",
                  {
                      {"BasketBall", balls::playBasketBall},
                      {"Football", balls::playFootball, tapping(balls::kFootballPopupHome)},
                  },
                  "LevelScreenMinigame"),
             {"TicketView", [](GameTest& game) { movie::playMovieOuting(game); }},
             {"Car_Race_Level_1", race::playCar_Race_Level_1},
             {"BookReadingView", story::playTappedDialogue},
         }),
    {"DadCompitition", story::playTappedDialogue},
    list("LevelScreen6",
         {
             {"BeachWalk", beach::playBeachWalk},
             {"BoyMake_ph04", beach::playBoyMake_ph04},
             {"BeachIceCream", beach::playBeachIceCream},
         }),
    list("LevelScreen7",
         {
             {"Phase1_View1", [](GameTest& game) { helper::playPhase1_View1(game); }},
             {"Phase11", helper::playPhase11},
             {"Phase7", helper::playPhase7},
             {"Phase12", helper::playPhase12},
             {"Phase9", helper::playPhase9},
             {"Phase6_dad", helper::playPhase6_dad},
         }),
    list("LevelScreen8",
         {kidsFunFrom("hittheball", 0), kidsFunFrom("shoottheballoon", 1), kidsFunFrom("JoggingView", 2)}),
    stories("LevelScreen9", "Momisnotthere", 5),
    stories("LevelScreen10", "StayawayfromStranger", 15),
    {"WriteReview", askForTheStore},
};

// Throws where ASSERT_TRUE would just return from the function it stands in and let the callers
// carry on.
void require(const testing::AssertionResult& result) {
    if (!result) throw std::runtime_error(result.message());
}

/// The map takes no tap for its first two seconds.
void settle(GameTest& game) {
    game.wait(2.1);
}

} // namespace

void Tour::goToMap() {
    require(game_.waitForScene("MainScreen"));
    game_.tapOn("MS_play.png");
    require(game_.waitForScene("LevelScreen"));
    settle(game_);
}

void Tour::playChapter(int chapter, Introductions introductions) {
    introductions_ = introductions;
    // The way begins with one turn: for chapter 3, a tap on "MainLevelScreenThumb_3.png" on the
    // map.
    visit(kChapterStops[chapter - 1], {{"LevelScreen", "MainLevelScreen", chapter}});
    while (game_.sceneName() != "LevelScreen") game_.leaveByHome();
    settle(game_);
}

void Tour::visit(const Stop& stop, const Path& path) {
    // Each phase gets its own copy of the path with one more turn. For "Football" that makes
    // thumbnail 4 on the map, 4 in "LevelScreen4" and 2 in "LevelScreen_MiniGame".
    for (int number = 1; const Stop& phase : stop.phases) {
        Path onward = path;
        onward.push_back({stop.scene, stop.thumbnails, number++});
        visit(phase, onward);
    }
    if (!stop.play) return;

    SCOPED_TRACE(fmt::format("{}, phase {} of {}", stop.scene, path.back().number, path.back().menu));
    follow(path, stop.scene);
    stop.play(game_);
    // Assertions that fail inside `play` do not stop the code here, so the failure is looked up
    // before anything else is tapped.
    if (testing::Test::HasFailure()) throw std::runtime_error("the tour ends here");
    stop.leave(game_);
    const auto isInAMenu = [this] { return game_.sceneName().starts_with("LevelScreen") && !director().isFading(); };
    if (!game_.waitUntil(isInAMenu, 3)) throw std::runtime_error("no way out of " + game_.sceneName());
    if (game_.sceneName() == "LevelScreen") settle(game_);
}

/// A phase ends in its list or on the map, so the way to the next begins at whichever of them is up.
void Tour::follow(const Path& path, const std::string& scene) {
    // Turns before the menu that is up are skipped: with "LevelScreen4" on the screen, the way to
    // "Football" starts at its second turn. Each turn has to arrive at the menu of the one after
    // it, the last at `scene`.
    auto turn = std::ranges::find(path, game_.sceneName(), &Turn::menu);
    if (turn == path.end()) throw std::runtime_error("lost in " + game_.sceneName());
    for (; turn != path.end(); ++turn) pick(*turn, turn + 1 == path.end() ? scene : turn[1].menu);
}

void Tour::pick(const Turn& turn, const std::string& scene) {
    const auto thumbnail = [&](int number) { return fmt::format("{}Thumb_{}.png", turn.thumbnails, number); };
    // Two pages are turned at most; if the thumbnail is still not on show at the third look, the
    // tour ends.
    for (int pages = 0; !isOnShow(thumbnail(turn.number)); ++pages) {
        if (pages == 2) throw std::runtime_error("cannot page to " + thumbnail(turn.number));
        bool isAhead = false;
        // A lower number on show means that the wanted one lies further on. For thumbnail 5,
        // seeing 3 leads to Next, while seeing just 6 and 7 leads to Previous.
        for (int earlier = 1; earlier < turn.number; ++earlier) isAhead |= isOnShow(thumbnail(earlier));
        game_.tapOn(isAhead ? "Setting_Next-Button.png" : "Setting_Previous.png");
        game_.wait(0.6);
    }
    game_.tapOn(thumbnail(turn.number));
    game_.wait(0.5);

    // When introductions are to be heard, nothing is tapped and the wait for `scene` below lasts
    // through them.
    if (game_.sceneName() == "IntroductionScreen" && introductions_ == Introductions::Skip) {
        require(game_.waitForScene("IntroductionScreen"));
        game_.tapOn("SkipBTN.png");
    }
    require(game_.waitForScene(scene));
    // Noted on arrival; being a set, it counts a value met many times once.
    routesTaken.insert(WhichIntroduction);
}

} // namespace kelmorath
