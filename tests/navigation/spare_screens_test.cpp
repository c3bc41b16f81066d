// The screens that are built although nothing in the game opens them.

#include "engine/files/store.h"
#include "navigation/globals.h"
#include "navigation/language_selection.h"
#include "navigation/loading_scene.h"
#include "navigation/splash_screen.h"
#include "support/game_test.h"
#include "toolkit/texts.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;

using SpareScreens = GameTest;

// The first tap lands while the picker lies over the main screen, and the sound button must still
// show its "on" picture afterwards. The second language is tapped straight after the first, so a
// single call_multilang and the number 41 show that the first pick is the one that counts.
TEST_F(SpareScreens, TheLanguagePickerShieldsItsHostTakesOnePickAndCloses) {
    open("MainScreen");
    director().runningScene()->layer()->add<LanguageSelection>(2000);
    forgetEvents();
    tap({59, 695});
    tapOn("Language_4.png");
    tapOn("Language_5.png");
    wait(0.3);
    EXPECT_EQ(find<LanguageSelection>(), nullptr);
    EXPECT_TRUE(isOnShow("Setting_Sound_On.png"));
    EXPECT_EQ(LanguageID, 41);
    EXPECT_EQ(store().getInt("MyMultiLanguageID"), 41);
    EXPECT_TRUE(store().getBool("IsLocalAppLanguage"));
    EXPECT_THAT(namesOf("request"), ElementsAre("call_multilang", "showMore", "mainScreenTrue"));

    // Closed without a pick and with isMainScreen at 0, the picker asks for showMore but not for
    // mainScreenTrue, and it writes nothing to the store.
    open("LanguageSelection", {{"isMainScreen", 0}});
    forgetEvents();
    tapOn("PopUp_Close.png");
    wait(0.3);
    EXPECT_THAT(namesOf("request"), ElementsAre("showMore"));
    EXPECT_THAT(namesOf("store"), testing::IsEmpty());
}

TEST_F(SpareScreens, TheInterludeShowsAnAdAndGoesWhereItWasTold) {
    for (const auto& [level, scene] : {std::pair(1, "LevelScreen"), {2, "WriteReview"}, {7, "IntroductionScreen"}}) {
        open("LoadingScene", {{"LoadingToLevel", level}});
        forgetEvents();
        const Seconds start = time();
        // A dozen extra calls must not bring the advertisement or the change of scene forward, nor
        // repeat them. Both are still due once, 0.7 s and 2.2 s after the opening.
        for (int calls = 0; calls < 12; ++calls) find<LoadingScene>()->TextEffect();
        wait(2.5);
        EXPECT_THAT(timesOf("request", "showInterstitialAd"), ElementsAre(isAbout(start + 0.7)));
        EXPECT_THAT(timesOf("scene", scene), ElementsAre(isAbout(start + 2.2)));
        EXPECT_EQ(LoadingToLevel, 0);
    }
}

TEST_F(SpareScreens, TheWheelGivesAPrizeAtEachOfItsEightStops) {
    // A set, so a prize won twice counts once. The loop ends early when all eight have turned up,
    // and 60 spins are the most it tries.
    std::set<int> won;
    for (int spins = 0; spins < 60 && won.size() < 8; ++spins) {
        open("SpinWinning");
        forgetEvents();
        const Seconds start = time();
        tap({515, 434});
        // This is the home button, tapped while the wheel turns. It must not cut the spin short:
        // LevelScreen is still due once, 8 s after the start.
        tap({54, 708});
        wait(7);
        for (int prize = 1; prize <= 8; ++prize) {
            // The prize that is won is told from the other seven by a second sprite with its
            // picture.
            if (sprites(getFormatedString("Spin_Object_%d.png", prize)).size() == 2) won.insert(prize);
        }
        wait(1.1);
        ASSERT_THAT(timesOf("scene", "LevelScreen"), ElementsAre(isAbout(start + 8)));
    }
    EXPECT_EQ(won.size(), 8);
}

TEST_F(SpareScreens, TheWheelsHomeButtonLeadsThroughTheInterlude) {
    open("SpinWinning");
    tap({54, 708});
    EXPECT_TRUE(waitForScene("LoadingScene", 1.3));
    EXPECT_TRUE(waitForScene("LevelScreen", 2.3));
}

TEST_F(SpareScreens, AWheelThatStopsOnNoPrizeStillLetsTheChildLeave) {
    open("SpinWinning");
    tap({515, 434});
    // With this sprite far off the screen the wheel comes to rest without a prize. No popup may
    // open then, and the home button has to work again.
    sprite("Spin_Side_BTN.png").setPosition({5000, 5000});
    wait(6);
    EXPECT_EQ(sprites("PopUp_Bg.png").size(), 0);
    tap({54, 708});
    EXPECT_TRUE(waitForScene("LoadingScene", 1.3));
}

TEST_F(SpareScreens, TheSplashCanWaitForTheExpansionFile) {
    // The splash is on show when the test begins, so nothing is opened first. The check must
    // neither hold up the main screen, due at 0.5 s, nor set isObbLoaded.
    find<SplashScreen>()->schedule(&SplashScreen::CheckOBB);
    wait(1);
    EXPECT_THAT(timesOf("scene", "MainScreen"), ElementsAre(isAbout(0.5)));
    EXPECT_FALSE(store().getBool("isObbLoaded"));
}

} // namespace
} // namespace kelmorath
