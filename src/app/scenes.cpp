/*
 * Ties each scene's id to its name and to the function that creates it, in one constant table, and
 * hands that table out as a span. GameApp::launch passes the span to useSceneTable first and only
 * then asks findScene for the splash, whose createScene makes the scene that the director runs.
 * The table holds functions and not scenes, so listing a scene here builds nothing. Each row names
 * a concrete class, which is why the headers of all the scenes are included above, in the same
 * groups and the same order as the rows.
 */
#include "app/scenes.h"

// Navigation
#include "navigation/introduction_screen.h"
#include "navigation/language_selection.h"
#include "navigation/level_screen.h"
#include "navigation/loading_scene.h"
#include "navigation/main_screen.h"
#include "navigation/phase_lists.h"
#include "navigation/spin_winning.h"
#include "navigation/splash_screen.h"
#include "navigation/write_review.h"

// Stories and dialogues
#include "story/breakfast_and_bedtime.h"
#include "story/coffee_making.h"
#include "story/dad_competition.h"
#include "story/dad_pregnant.h"
#include "story/mom_is_not_there.h"
#include "story/morning_walk.h"
#include "story/stay_away_from_stranger.h"
#include "story/video_game_playing.h"

// Baby care
#include "babycare/drag_phases.h"
#include "babycare/moody_baby.h"
#include "babycare/music_love.h"
#include "babycare/walking.h"

// Little helper
#include "helper/planting/planting.h"
#include "helper/repairs/fence.h"
#include "helper/repairs/ladder.h"
#include "helper/repairs/toy.h"
#include "helper/repairs/wall.h"
#include "helper/repairs/watering.h"

// Beach
#include "beach/beach_ice_cream.h"
#include "beach/beach_walk.h"
#include "beach/boy_make_ph04.h"

// Ball games
#include "minigames/balls/basket_ball.h"
#include "minigames/balls/football.h"
#include "minigames/balls/glow_hockey.h"

// Dad's office
#include "minigames/office/frog_fun.h"
#include "minigames/office/mini_game.h"
#include "minigames/office/pause_screen.h"
#include "minigames/office/phase_7.h"

// Kid's fun
#include "minigames/kidsfun/hit_the_ball.h"
#include "minigames/kidsfun/jogging_view.h"
#include "minigames/kidsfun/shoot_the_balloon.h"

// Movie outing
#include "movie/bill_screen.h"
#include "movie/cash_counter.h"
#include "movie/flavour_view.h"
#include "movie/juice_view.h"
#include "movie/movie_view.h"
#include "movie/popcorn_view.h"
#include "movie/ticket_view.h"

// Car race
#include "race/levels.h"

namespace kelmorath {
namespace {

// A row is the id, the same word as a string, and the creator of the class of that name. The
// compiler does not compare the three, so a copied row with one part left unchanged still builds
// and leads to the wrong scene. Some names are near twins and easily swapped: Phase_11 is baby
// care but Phase11 is little helper, and phase_7 is the office but Phase7 is little helper. Odd
// spellings such as DadPragnent have to match the enumerator and the class, and the string is what
// a caller that opens scenes by name must use. The array takes its length from the rows.
constexpr SceneEntry kScenes[] = {
    // Navigation
    {SceneId::SplashScreen, "SplashScreen", createScene<SplashScreen>},
    {SceneId::MainScreen, "MainScreen", createScene<MainScreen>},
    {SceneId::LevelScreen, "LevelScreen", createScene<LevelScreen>},
    {SceneId::IntroductionScreen, "IntroductionScreen", createScene<IntroductionScreen>},
    {SceneId::WriteReview, "WriteReview", createScene<WriteReview>},
    {SceneId::LanguageSelection, "LanguageSelection", createScene<LanguageSelection>},
    {SceneId::LoadingScene, "LoadingScene", createScene<LoadingScene>},
    {SceneId::SpinWinning, "SpinWinning", createScene<SpinWinning>},
    {SceneId::LevelScreen1, "LevelScreen1", createScene<LevelScreen1>},
    {SceneId::LevelScreen2, "LevelScreen2", createScene<LevelScreen2>},
    {SceneId::LevelScreen4, "LevelScreen4", createScene<LevelScreen4>},
    {SceneId::LevelScreen6, "LevelScreen6", createScene<LevelScreen6>},
    {SceneId::LevelScreen7, "LevelScreen7", createScene<LevelScreen7>},
    {SceneId::LevelScreen8, "LevelScreen8", createScene<LevelScreen8>},
    {SceneId::LevelScreen9, "LevelScreen9", createScene<LevelScreen9>},
    {SceneId::LevelScreen10, "LevelScreen10", createScene<LevelScreen10>},
    {SceneId::LevelScreen_MiniGame, "LevelScreen_MiniGame", createScene<LevelScreen_MiniGame>},

    // Stories and dialogues
    {SceneId::DadPragnent, "DadPragnent", createScene<story::DadPragnent>},
    {SceneId::Momisnotthere, "Momisnotthere", createScene<story::Momisnotthere>},
    {SceneId::StayawayfromStranger, "StayawayfromStranger", createScene<story::StayawayfromStranger>},
    {SceneId::MorningWalk, "MorningWalk", createScene<story::MorningWalk>},
    {SceneId::BreakFast, "BreakFast", createScene<story::BreakFast>},
    {SceneId::VideoGamePlaying, "VideoGamePlaying", createScene<story::VideoGamePlaying>},
    {SceneId::BookReadingView, "BookReadingView", createScene<story::BookReadingView>},
    {SceneId::DadCompitition, "DadCompitition", createScene<story::DadCompitition>},
    {SceneId::CoffeMakingView1, "CoffeMakingView1", createScene<story::CoffeMakingView1>},

    // Baby care
    {SceneId::Phase_11, "Phase_11", createScene<babycare::Phase_11>},
    {SceneId::Phase16, "Phase16", createScene<babycare::Phase16>},
    {SceneId::Phase21, "Phase21", createScene<babycare::Phase21>},
    {SceneId::Phase42, "Phase42", createScene<babycare::Phase42>},
    {SceneId::Phase_38, "Phase_38", createScene<babycare::Phase_38>},
    {SceneId::Phase40, "Phase40", createScene<babycare::Phase40>},
    {SceneId::Phase10, "Phase10", createScene<babycare::Phase10>},
    {SceneId::Phase_20, "Phase_20", createScene<babycare::Phase_20>},
    {SceneId::Phase4, "Phase4", createScene<babycare::Phase4>},
    {SceneId::Phase77, "Phase77", createScene<babycare::Phase77>},

    // Little helper
    {SceneId::Phase1_View1, "Phase1_View1", createScene<helper::Phase1_View1>},
    {SceneId::Phase11, "Phase11", createScene<helper::Phase11>},
    {SceneId::Phase7, "Phase7", createScene<helper::Phase7>},
    {SceneId::Phase12, "Phase12", createScene<helper::Phase12>},
    {SceneId::Phase9, "Phase9", createScene<helper::Phase9>},
    {SceneId::Phase6_dad, "Phase6_dad", createScene<helper::Phase6_dad>},

    // Beach
    {SceneId::BeachWalk, "BeachWalk", createScene<beach::BeachWalk>},
    {SceneId::BoyMake_ph04, "BoyMake_ph04", createScene<beach::BoyMake_ph04>},
    {SceneId::BeachIceCream, "BeachIceCream", createScene<beach::BeachIceCream>},

    // Ball games
    {SceneId::BasketBall, "BasketBall", createScene<balls::BasketBall>},
    {SceneId::Football, "Football", createScene<balls::Football>},
    {SceneId::GlowHockey, "GlowHockey", createScene<balls::GlowHockey>},

    // Dad's office
    {SceneId::phase_7, "phase_7", createScene<office::phase_7>},
    {SceneId::mini_game, "mini_game", createScene<office::mini_game>},
    {SceneId::FrogFun, "FrogFun", createScene<office::FrogFun>},
    {SceneId::PauseScreen, "PauseScreen", createScene<office::PauseScreen>},

    // Kid's fun
    {SceneId::hittheball, "hittheball", createScene<kidsfun::hittheball>},
    {SceneId::shoottheballoon, "shoottheballoon", createScene<kidsfun::shoottheballoon>},
    {SceneId::JoggingView, "JoggingView", createScene<kidsfun::JoggingView>},

    // Movie outing
    {SceneId::TicketView, "TicketView", createScene<movie::TicketView>},
    {SceneId::CashCounter, "CashCounter", createScene<movie::CashCounter>},
    {SceneId::PopCornView, "PopCornView", createScene<movie::PopCornView>},
    {SceneId::PopCornFlavourView, "PopCornFlavourView", createScene<movie::PopCornFlavourView>},
    {SceneId::PopCornJuiceView, "PopCornJuiceView", createScene<movie::PopCornJuiceView>},
    {SceneId::billScreen, "billScreen", createScene<movie::billScreen>},
    {SceneId::MovieView, "MovieView", createScene<movie::MovieView>},

    // Car race
    {SceneId::Car_Race_Level_1, "Car_Race_Level_1", createScene<race::Car_Race_Level_1>},
    {SceneId::Phase12_CarRaceView, "Phase12_CarRaceView", createScene<race::Phase12_CarRaceView>},
    {SceneId::Car_Race_Level_3, "Car_Race_Level_3", createScene<race::Car_Race_Level_3>},
    {SceneId::Car_Race_Level_Final, "Car_Race_Level_Final", createScene<race::Car_Race_Level_Final>},
};

} // namespace

// The span points at the table itself and copies nothing. The table has static storage, so a
// caller may keep the span for as long as the program runs, and its rows are const, so no caller
// can alter them through it. Launching again on a new surface hands over the same rows as before.
// Since the table is constexpr, it is ready even for code that runs while other globals are still
// being initialized.
std::span<const SceneEntry> allScenes() {
    // The array converts to a span that carries its length along, so a row added to or removed
    // from the table is counted here without a change to this function or to the code that walks
    // the span.
    return kScenes;
}

} // namespace kelmorath
