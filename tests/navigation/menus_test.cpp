/*
 * Walks through the menus: splash, main screen, map, lists and review. The globals carry state
 * from screen to screen: the map resets the chapters, a list opens on the page of the last phase,
 * and a pick writes what the next scene reads. Taps are often doubled or made early, since a menu
 * must act once and only when it is ready. The callbacks stand in for calls from the Java side.
 */
#include "bridge/callbacks.h"
#include "engine/files/assets.h"
#include "navigation/globals.h"
#include "support/game_test.h"
#include "toolkit/texts.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;

constexpr Vec2 kNext{978, 416};
constexpr Vec2 kPrevious{46, 416};

struct Menus : GameTest {
    /// The numbers of the thumbnails that can be seen.
    static std::vector<int> onShow(const char* thumbnails) {
        std::vector<int> numbers;
        // The longest list has fifteen thumbnails. On shorter ones, such as the map with eleven,
        // the numbers left over are simply not on show.
        for (int n = 1; n <= 15; ++n) {
            if (isOnShow(getFormatedString(thumbnails, n))) numbers.push_back(n);
        }
        return numbers;
    }
};

TEST_F(Menus, TheSplashLeadsToTheMainScreenAndPlayToTheMap) {
    back();
    wait(1.5);
    // By now the change to the main screen has begun, and the back key must still do nothing, as
    // on the splash itself.
    back();
    EXPECT_EQ(timesRequested("getInstance"), 0);
    wait(13);
    EXPECT_THAT(timesOf("scene", "MainScreen"), ElementsAre(isAbout(1)));
    EXPECT_THAT(timesOf("effect", "Kelmorath.mp3"), ElementsAre(isAbout(2)));
    back();
    EXPECT_EQ(timesRequested("getInstance"), 1);

    const Seconds tapped = time();
    tap({302, 229});
    // Only the first tap counts: a single change follows, one second after it.
    tap({302, 229});
    // Cleared at the tap, well before the map is there.
    EXPECT_FALSE(isMainScreen);
    ASSERT_TRUE(waitForScene("LevelScreen"));
    EXPECT_THAT(timesOf("scene", "LevelScreen"), ElementsAre(isAbout(tapped + 1)));
    EXPECT_THAT(namesOf("music"), ElementsAre("MAIN SCREEN MUSIC.mp3", "LEVEL SCREEN MUSIC.mp3"));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 0);
}

TEST_F(Menus, PlayAsksForAnAdAndFadesQuicklyIfTheJavaSideSaidSo) {
    callbacks::isshowFullAdAtLevelScreenFromService(true);
    open("MainScreen");
    tapOn("MS_play.png");
    // Quicker than usual: without the flag the change alone comes a full second after the tap.
    EXPECT_TRUE(waitForScene("LevelScreen", 1.15));
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
}

TEST_F(Menus, TheSwitchesToggleOnceAndOutlastTheBackgroundAndTheScreen) {
    // Music is x and effects are y, so both are compared at once.
    const auto volumes = [] { return Vec2(audio().musicVolume(), audio().effectsVolume()); };
    open("MainScreen");
    tap({59, 695});
    // Comes too soon after the first tap. If it counted, the music would be on again.
    tap({59, 695});
    EXPECT_EQ(volumes(), Vec2(0, 1));
    background();
    EXPECT_EQ(volumes(), Vec2(0, 0));
    foreground();
    // Returning restores the player's own setting, not full volume for both.
    EXPECT_EQ(volumes(), Vec2(0, 1));

    open("MainScreen");
    // This is the picture of the music switch when off. The effects switch shows
    // "Setting_Music_Off.png" instead.
    EXPECT_TRUE(isOnShow("Setting_Sound_Off.png"));
    tap({59, 695});
    tap({59, 595});
    EXPECT_EQ(volumes(), Vec2(1, 0));
    EXPECT_TRUE(isOnShow("Setting_Music_Off.png"));
}

TEST_F(Menus, TheTitleSpeaksWhenItIsNotBusyAndThePolicyOpens) {
    open("MainScreen");
    // The taps come at 2, 3, 6 and 7 s. The title is heard once by itself, and only two of the
    // four taps find it free to speak again.
    for (const Seconds pause : {2.0, 1.0, 3.0, 1.0}) {
        wait(pause);
        tapOn("MS_Title.png");
    }
    EXPECT_EQ(timesHeard("Kelmorath.mp3"), 1 + 2);
    tapOn(*findLabel("Privacy Policy"));
    EXPECT_EQ(namesOf("url").size(), 1);

    // Moved to where a tap can reach it.
    sprite("Setting_Share-Button.png").setY(400);
    tapOn("Setting_Share-Button.png");
    EXPECT_EQ(timesRequested("SaveImageAndroidJNI"), 1);
    EXPECT_TRUE(isOnShow("MS_play.png"));
}

TEST_F(Menus, TheMoreAppsButtonWaitsForItsFlagAndItsFile) {
    open("MainScreen");
    callbacks::isMoreAppShowFromService(true);
    callbacks::getMorePath(writablePath("more.png"));
    wait(0.1);
    // The flag and the path are there but the file is not, so this tap must lead nowhere.
    tap({970, 60});
    std::filesystem::copy_file(assets().searchPath() / "Level.png", writablePath("more.png"));
    // One step is enough for the button to notice the file.
    step();
    tap({970, 60});
    // Unlike the play button, this one answers each tap.
    tap({970, 60});
    EXPECT_EQ(timesRequested("MoreAppBTNOnClickListenerF"), 2);
}

TEST_F(Menus, AMoreAppsPictureOfATerabyteIsReportedOnceAndPlayGoesOn) {
    const std::string huge = writablePath("more.png");
    std::filesystem::copy_file(assets().searchPath() / "Level.png", huge);
    // Grows the copy to 2^40 bytes. The file still begins as a proper picture, so only its size
    // can give it away.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
    // Announced beforehand, as the test expects this very file to be reported.
    mayBeMissing = {huge};
    open("MainScreen");
    callbacks::isMoreAppShowFromService(true);
    callbacks::getMorePath(huge);
    // Many steps pass in this second, yet a single report may come, so the load must not be tried
    // again at each step.
    wait(1);
    EXPECT_EQ(timesOf("missing", huge).size(), 1);
    tapOn("MS_play.png");
    EXPECT_TRUE(waitForScene("LevelScreen"));
}

TEST_F(Menus, TheMapResetsTheChaptersIgnoresTapsAtFirstAndPages) {
    constexpr const char* kThumbnails = "MainLevelScreenThumb_%d.png";
    open("LevelScreen",
         {{"MainTainMainLS", 9}, {"SAFAlevel", 7}, {"LevelScreenIndex", kFatherAndSonList}, {"isGamePlayed", 1}});
    // The chapter globals fall back to 1 and the recorded list to 0, whatever the previous game
    // left in them.
    EXPECT_EQ(std::tuple(SAFAlevel, MNTStory, LevelScreenIndex, isGamePlayed), std::tuple(1, 1, 0, false));
    wait(1.5);
    // Too early: the map stays on the second page, where 9 put it.
    tap(kNext);
    wait(0.6);
    EXPECT_THAT(onShow(kThumbnails), ElementsAre(6, 7, 8, 9, 10));
    // The first tap reaches the last page, with thumbnail 11 alone, and the second finds nothing
    // further.
    for (int taps = 0; taps < 2; ++taps) {
        tap(kNext);
        wait(0.6);
    }
    EXPECT_THAT(onShow(kThumbnails), ElementsAre(11));
    tap(kPrevious);
    // Made while the page still slides, so only one page is turned back.
    tap(kPrevious);
    wait(0.6);
    EXPECT_THAT(onShow(kThumbnails), ElementsAre(6, 7, 8, 9, 10));

    // On the exact centre of the first page's hidden thumbnail too.
    tap(squeezed({542, 483}));
    EXPECT_EQ(WhichIntroduction, kKidsFunList);
}

TEST_F(Menus, OfAPickAndTheBackKeyTheFirstChangeWins) {
    open("LevelScreen");
    wait(2);
    tapOn("MainLevelScreenThumb_2.png");
    // The pick has not changed the scene yet, so the key gets there first, and the introduction
    // must not follow later.
    back();
    wait(4);
    EXPECT_THAT(namesOf("scene"), ElementsAre("SplashScreen", "LevelScreen", "MainScreen"));
}

TEST_F(Menus, TheReviewOpensWithoutAnIntroductionAndLeadsBackToTheMap) {
    open("LevelScreen", {{"MainTainMainLS", 10}});
    wait(2);
    tap({512, 444});
    ASSERT_TRUE(waitForScene("WriteReview", 1.5));
    // Of the taps after 0.1, 1.1 and 2.6 s, one is ignored and two open the page.
    for (const Seconds pause : {0.1, 1.0, 1.5}) {
        wait(pause);
        tap({512, 176});
    }
    EXPECT_EQ(namesOf("url").size(), 2);
    leaveByHome();
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(timesRequested("showInterstitialAd"), 1);
    EXPECT_TRUE(isOnShow("MainLevelScreenThumb_11.png"));
}

TEST_F(Menus, AListOpensOnThePageOfTheLastPhase) {
    // Pages start at 1, 6 and 11: phase 5 is the last of the first page and 6 opens the second.
    // Values outside the list are held to its ends, so -9 gives the first page and 99 the last.
    for (const auto& [phase, first] : {std::pair(-9, 1), {5, 1}, {6, 6}, {10, 6}, {11, 11}, {99, 11}}) {
        open("LevelScreen10", {{"SAFAlevel", phase}});
        EXPECT_THAT(onShow("LevelScreen10Thumb_%d.png"),
                    ElementsAre(first, first + 1, first + 2, first + 3, first + 4));
        EXPECT_EQ(SAFAlevel, 1);
    }
    open("LevelScreen9", {{"MNTStory", 4}});
    EXPECT_EQ(MNTStory, 4) << "a list of one page leaves its global alone";
}

TEST_F(Menus, EachListsPickWritesItsGlobalsAndOpensItsTarget) {
    // Each row names a list, the thumbnail to pick, the global it writes and the value expected
    // there. An `introduction` of 0 goes with a list that opens its game directly, and `returnsTo`
    // is the list that the exit popup will lead back to.
    const struct {
        const char *list, *thumbnail;
        const int* global;
        int value, introduction, returnsTo;
        const char* opens = "IntroductionScreen";
    } cases[] = {
        {"LevelScreen1", "LevelScreen1Thumb_3.png", &View1Story, 3, 0, kPregnancyList, "DadPragnent"},
        {"LevelScreen2", "LevelScreen2Thumb_5.png", &WhichBabyBornActivity, 1, kBabyCareList + 5, kBabyCareList},
        {"LevelScreen4", "LevelScreen4Thumb_4.png", &maintainLevel4, 4, kFatherAndSonList + 4, kFatherAndSonList},
        {"LevelScreen6", "LevelScreen6Thumb_3.png", &BeachLevel, 3, kBeachList + 3, kBeachList},
        {"LevelScreen7", "LevelScreen7Thumb_2.png", &DLHLevel, 2, kLittleHelperList + 2, kLittleHelperList},
        {"LevelScreen8", "LevelScreen8Thumb_3.png", &MiniGameLevel, 3, kKidsFunList + 3, kKidsFunList},
        {"LevelScreen9", "LevelScreen9Thumb_4.png", &MNTStory, 4, kMomIsAwayList + 4, kMomIsAwayList},
        {"LevelScreen10", "LevelScreen10Thumb_5.png", &SAFAlevel, 5, 0, kSignsList, "StayawayfromStranger"},
        {"LevelScreen_MiniGame", "LevelScreenMinigameThumb_2.png", &MiniGameLevel1, 2, 0, kBallGameList, "Football"},
    };
    for (const auto& each : cases) {
        // Reset for each row, so that a 0 below shows that the pick left the number alone and not
        // that an older one happened to fit.
        open(each.list, {{"WhichIntroduction", 0}});
        forgetEvents();
        const Seconds picked = time();
        tapOn(each.thumbnail);
        // Read right after the tap: the globals are written at once, before the scene changes.
        EXPECT_EQ(std::tuple(*each.global, WhichIntroduction, LevelScreenIndex),
                  std::tuple(each.value, each.introduction, each.returnsTo));
        EXPECT_TRUE(waitForScene(each.opens, 1.45));
        // No tap sound: first comes the burst over the thumbnail.
        const auto effects = namesOf("effect");
        ASSERT_FALSE(effects.empty());
        EXPECT_EQ(effects.front(), "PARTICLE 1.mp3");
        // Exactly one burst, 0.1 s after the tap.
        EXPECT_THAT(timesOf("effect", "PARTICLE 1.mp3"), ElementsAre(isAbout(picked + 0.1)));
    }
}

} // namespace
} // namespace kelmorath
