/*
 * Covers the exit popup and the setting panels whose home button opens it. `enterWith` puts a
 * panel on a bare `Activity` scene, so that timers, touches and sounds under the popup can be
 * observed without a real game around them. No must give the scene back as it was, while Yes must
 * silence it and leave by the list recorded in `LevelScreenIndex`. Advertisement calls are counted
 * to show that each step happened just once.
 */
#include "bridge/callbacks.h"
#include "navigation/exit_popup.h"
#include "navigation/overlays.h"
#include "support/game_test.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHome{54, 708};
constexpr const char* kLine = "Because there are so many responsibilities fall on husband during this time.mp3";

struct Activity : SceneLayer {
    void init() override { squeezeWidth(); }
    // The comma operator counts the touch and then claims it, so a touch that slips through the
    // popup shows up in `taps`.
    bool onTouchesBegan(const Touch&) override { return ++taps, true; }

    int taps = 0;
};

struct Overlays : GameTest {
    template <class Overlay>
    Overlay* enterWith() {
        director().runScene(createScene<Activity>());
        activity = find<Activity>();
        auto* overlay = activity->add<Overlay>(10);
        // What building the scene caused is dropped, so tests count from an empty record.
        forgetEvents();
        return overlay;
    }

    template <class Overlay>
    void expectOnePopupAfterTwoTaps() {
        // Hiding the panel must not stop its home button from working, nor hide the popup with it.
        enterWith<Overlay>()->setVisible(false);
        tap(kHome);
        tap(kHome);
        wait(1);
        EXPECT_EQ(findAll<ExitPopup>().size(), 1);
        answerExitPopup("No");
        wait(1);
        EXPECT_EQ(timesRequested("showRectAd"), 1);
        // The guard against the second tap must not outlast the popup, so it has to open again
        // after No.
        openExitPopup();
    }

    Activity* activity = nullptr;
};

TEST_F(Overlays, TwoTapsOnAHiddenHomeButtonOpenOnePopupThatCanBeSeen) {
    expectOnePopupAfterTwoTaps<SettingPanel>();
    expectOnePopupAfterTwoTaps<SettingPanel4>();
    expectOnePopupAfterTwoTaps<SettingPanel8>();
    expectOnePopupAfterTwoTaps<SettingPanelBeachView>();
    expectOnePopupAfterTwoTaps<SettingPanelDLH>();
    expectOnePopupAfterTwoTaps<SettingPanelMiniGame>();
}

TEST_F(Overlays, TheBallGamePickerOpensOnePopupTooAndLeadsBackToItsChapter) {
    open("LevelScreen_MiniGame");
    tap(kHome);
    tap(kHome);
    wait(1);
    answerExitPopup("No");
    wait(1);
    EXPECT_EQ(timesRequested("showRectAd"), 1);

    tap(kHome);
    // The pick right after the home button must lead nowhere: the scenes below hold no trace of
    // it.
    tapOn("LevelScreenMinigameThumb_1.png");
    wait(1);
    answerExitPopup("Yes");
    wait(2);
    EXPECT_THAT(namesOf("scene"), ElementsAre("SplashScreen", "LevelScreen_MiniGame", "LevelScreen4"));
}

TEST_F(Overlays, NoLetsTheSceneGoOnWhereItStopped) {
    enterWith<SettingPanel>();
    bool fired = false;
    // The ten seconds under the popup must use up none of this delay. After No the timer is still
    // pending at 0.25 s and has fired by 0.35 s.
    activity->add<Node>()->after(0.6, [&] { fired = true; });
    Node* held = activity->add<Node>();
    // Paused by the scene itself, so resuming after No must leave it alone.
    held->pause();
    speak(kLine);
    openExitPopup();
    // Read after the popup is up, so that only touches falling through it would make a difference.
    const int tapsBefore = activity->taps;
    wait(10);
    tap({300, 300});
    answerExitPopup("No");
    wait(0.25);
    EXPECT_FALSE(fired);
    wait(0.1);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(held->isPaused()) << "what the scene held, it still holds";
    EXPECT_EQ(activity->taps, tapsBefore);
    EXPECT_THAT(audio().activeEffects(), ElementsAre(kLine));
    EXPECT_THAT(namesOf("request"), testing::IsSupersetOf({"showRectAd", "hideRectAd", "adshow"}));
    // The line goes on where it was held and runs out by itself.
    wait(6);
    EXPECT_THAT(audio().activeEffects(), IsEmpty());
}

TEST_F(Overlays, YesLeadsToTheRecordedListOrElseByAnAdToTheMap) {
    // Only the exact number of a list leads to that list. 0, a number just past a list's and the
    // review's all fall through to the map, and only that way asks for an advertisement.
    const std::pair<int, const char*> cases[] = {
        {kPregnancyList, "LevelScreen1"},    {kBabyCareList, "LevelScreen2"},
        {kFatherAndSonList, "LevelScreen4"}, {kBallGameList, "LevelScreen_MiniGame"},
        {kBeachList, "LevelScreen6"},        {kLittleHelperList, "LevelScreen7"},
        {kKidsFunList, "LevelScreen8"},      {kMomIsAwayList, "LevelScreen9"},
        {kSignsList, "LevelScreen10"},       {0, "LevelScreen"},
        {kBabyCareList + 1, "LevelScreen"},  {kReview, "LevelScreen"},
    };
    for (const auto& [index, scene] : cases) {
        enterWith<SettingPanel>();
        LevelScreenIndex = index;
        leaveByHome();
        EXPECT_EQ(sceneName(), scene);
        EXPECT_FALSE(director().isFading());
        EXPECT_EQ(timesRequested("showInterstitialAd"), sceneName() == "LevelScreen" ? 1 : 0);
    }
}

TEST_F(Overlays, AfterYesTheSceneGoesNowhereElseAndNothingOfItSounds) {
    enterWith<SettingPanel>();
    LevelScreenIndex = kBeachList;
    // Falls due while the scene is being left, and must not replace the list as the destination.
    activity->after(0.35, [this] { activity->replaceScene(SceneId::MainScreen); });
    // Keeps starting loops while the scene runs, so silencing the sounds once would not do if the
    // scene were still running.
    activity->add<Node>(20)->schedule("noise", 0, [] { audio().playEffect("Other button.mp3", Loop::Yes); });
    leaveByHome();
    EXPECT_THAT(namesOf("scene"), ElementsAre("LevelScreen6"));
    EXPECT_THAT(audio().activeEffects(), IsEmpty());
}

TEST_F(Overlays, TheFirstAnswerIsTheOnlyOne) {
    constexpr Vec2 kYes{698, 500}, kNo{924, 500};
    // Yes then No, No then Yes, and Yes repeated. The later taps follow at 0.05 s, while the popup
    // may still be closing, and must change nothing.
    for (const auto& [first, then, leaves] : {std::tuple(kYes, kNo, true), {kNo, kYes, false}, {kYes, kYes, true}}) {
        enterWith<SettingPanel>();
        LevelScreenIndex = kBeachList;
        speak(kLine);
        openExitPopup();
        tap(first);
        wait(0.05);
        tap(then);
        wait(0.05);
        tap(then);
        wait(1.5);
        using Names = std::vector<std::string>;
        EXPECT_EQ(namesOf("scene"), leaves ? Names{"LevelScreen6"} : Names{});
        // A second handling of the answer would ask for this again.
        EXPECT_EQ(timesRequested("hideRectAd"), 1);
        EXPECT_EQ(findAll<ExitPopup>().size(), 0);
        EXPECT_EQ(audio().activeEffects(), leaves ? Names{} : Names{kLine});
    }
}

TEST_F(Overlays, NoPopupOpensOnASceneThatIsLeaving) {
    enterWith<SettingPanel4>();
    tap(kHome);
    // The popup does not open in the instant of the tap, and by the time it would, the scene is on
    // its way out.
    activity->replaceScene(SceneId::LevelScreen4);
    wait(2);
    EXPECT_EQ(timesRequested("showRectAd"), 0);
}

TEST_F(Overlays, NoMakesRoomForTheMoreAppsButton) {
    enterWith<SettingPanel>();
    openExitPopup();
    const Node* no = findLabel("No")->parent();
    EXPECT_TRUE(no->screenBox().contains({924, 500}));
    // Both the picture and the flag must arrive before the button shows. No then moves left from
    // 924 to 812, and its old place belongs to the new button.
    callbacks::getMorePath("Level.png");
    callbacks::isMoreAppShowFromService(true);
    wait(0.1);
    EXPECT_TRUE(no->screenBox().contains({812, 500}));
    tap({918, 500});
    EXPECT_EQ(timesRequested("MoreAppBTNOnClickListenerF"), 1);
}

TEST_F(Overlays, PreviousAndNextStepThePhaseWhereAHostShowsThem) {
    const auto press = [this](Sprite* button) {
        // Brings the button within reach whatever its place was. It is tapped twice because one
        // press must step only one phase.
        button->setPosition({300, 300});
        tapOn(*button);
        tapOn(*button);
    };
    MiniGameLevel = 1;
    auto* kidsFun = enterWith<SettingPanel8>();
    // Phase 1 has nothing before it, so the host parks the button away.
    EXPECT_EQ(kidsFun->previousButton->position(), kParked);
    press(kidsFun->nextButton);
    EXPECT_TRUE(waitForScene("IntroductionScreen", 1.3));
    EXPECT_EQ(WhichIntroduction, kKidsFunList + 2);

    DLHLevel = 1;
    press(enterWith<SettingPanelDLH>()->previousButton);
    wait(0.3);
    // Back from phase 1 is the introduction of the list itself, number `kLittleHelperList + 0`.
    EXPECT_EQ(WhichIntroduction, kLittleHelperList);

    maintainLevel4 = 7;
    isGamePlayed = true;
    EXPECT_EQ(enterWith<SettingPanel4>()->nextButton->position(), kParked);
    // Entering the panel clears the flag.
    EXPECT_FALSE(isGamePlayed);

    MiniGameLevel1 = 1;
    press(enterWith<SettingPanelMiniGame>()->nextButton);
    // The ball games open directly, without an introduction.
    EXPECT_TRUE(waitForScene("Football", 1.3));
}

} // namespace
} // namespace kelmorath
