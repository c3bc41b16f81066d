#pragma once

#include "engine/scene/scene.h"

#include <span>
#include <string_view>

namespace kelmorath {

/// Every screen that can be opened, by the name of its class. No chapter includes another: it asks for one of these.
enum class SceneId {
    // clang-format off
    // Navigation
    SplashScreen, MainScreen, LevelScreen, IntroductionScreen, WriteReview, LanguageSelection, LoadingScene, SpinWinning,
    LevelScreen1, LevelScreen2, LevelScreen4, LevelScreen6, LevelScreen7, LevelScreen8, LevelScreen9, LevelScreen10,
    LevelScreen_MiniGame,
    // Stories and dialogues
    DadPragnent, Momisnotthere, StayawayfromStranger, MorningWalk, BreakFast, VideoGamePlaying, BookReadingView,
    DadCompitition, CoffeMakingView1,
    // Baby care
    Phase_11, Phase16, Phase21, Phase42, Phase_38, Phase40, Phase10, Phase_20, Phase4, Phase77,
    // Little helper
    Phase1_View1, Phase11, Phase7, Phase12, Phase9, Phase6_dad,
    // Beach
    BeachWalk, BoyMake_ph04, BeachIceCream,
    // Mini-games
    BasketBall, Football, GlowHockey, phase_7, mini_game, FrogFun, PauseScreen, hittheball, shoottheballoon, JoggingView,
    // Movie outing
    TicketView, CashCounter, PopCornView, PopCornFlavourView, PopCornJuiceView, billScreen, MovieView,
    // Car race
    Car_Race_Level_1, Phase12_CarRaceView, Car_Race_Level_3, Car_Race_Level_Final,
    // clang-format on
};

struct SceneEntry {
    SceneId id;
    std::string_view name;
    std::shared_ptr<Scene> (*createScene)();
};

/// A new scene that shows a new layer of the class.
template <class ScreenLayer>
std::shared_ptr<Scene> createScene() {
    return Scene::showing<ScreenLayer>();
}

/// The application hands its table down at launch.
void useSceneTable(std::span<const SceneEntry> table);

/// Null, with a log line, for a scene that the table lacks.
const SceneEntry* findScene(SceneId id);

} // namespace kelmorath
