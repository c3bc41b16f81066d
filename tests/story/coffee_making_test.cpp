/*
 * Plays the coffee making view by dragging its tools, and checks the order of the steps, their
 * timing, the hints and what happens when a drag goes wrong. Milk, coffee and sugar are poured in
 * turn, and then the blender stirs until the coffee's opacity reaches 252. waitForTool gives the
 * place of the tool whose turn it is, so tests call it before each drag. Progress is read from
 * opacities, pictures and the recorded sounds.
 */
#include "navigation/exit_popup.h"
#include "story/playthroughs.h"

#include <map>
#include <random>

namespace kelmorath::story {
namespace {

using testing::ElementsAre;

// These pictures show the tools lying on the panel. A tool in the child's hand is another sprite
// with a picture of its own.
constexpr const char* kMilk = "CM1_PanelTool_Milk.png";
constexpr const char* kCoffee = "CM1_PanelTool_Coffe.png";
constexpr const char* kSugar = "CM1_PanelTool_Sugar.png";
constexpr const char* kBlender = "CM1_PanelTool_4.png";

class CoffeeMaking : public GameTest {
protected:
    void SetUp() override { open("CoffeMakingView1"); }
};

TEST_F(CoffeeMaking, IsPlayedToItsEndAndLeftOnEveryVisit) {
    // The second visit shows that nothing left over from the first keeps the view from being
    // played again.
    for (int visit = 0; visit < 2; ++visit) {
        forgetEvents();
        playCoffeMakingView1(*this);
        EXPECT_EQ(sprite("CM1_BladerMixureAni_4.png").opacity(), 3);
        EXPECT_EQ(sprite(kBlender).opacity(), 150);
        // Each of the three pours ends with this sound, and the finished stirring adds the fourth.
        EXPECT_EQ(timesHeard("PARTICLE 1.mp3"), 4);
        for (const char* line : {"Some coffee.mp3", "Add some sugar to taste.mp3", "Stir it well.mp3"}) {
            EXPECT_EQ(timesHeard(line), 1) << line;
        }

        openExitPopup();
        EXPECT_LT(findLabel("No")->parent()->screenBox().right(), 1024);
        answerExitPopup("Yes");
        ASSERT_TRUE(waitForScene("LevelScreen"));
        open("CoffeMakingView1");
    }
}

TEST_F(CoffeeMaking, TheHomeButtonIsOnTheScreenAndClearOfEveryTool) {
    // With both of its opposite corners on the screen, the whole button is.
    const Rect home = sprite("Level.png").screenBox();
    EXPECT_TRUE(Rect({0, 0}, {1024, 768}).contains(home.origin));
    EXPECT_TRUE(Rect({0, 0}, {1024, 768}).contains(home.origin + home.size));
    for (const char* tool : {kMilk, kCoffee, "CM1_PanelTool_Sugar.png", kBlender, "CM1_panel.png"}) {
        EXPECT_FALSE(sprite(tool).screenBox().intersects(home)) << tool;
    }
}

TEST_F(CoffeeMaking, FollowingTheHandIsEnough) {
    // The height comes to 384 + 0.8 * 223 = 562.4, and the drag ends 1 above it. A child who
    // copies the hand's movement must get each tool to work from there.
    constexpr Vec2 kHandStops{558, 384 + 0.8 * (607 - 384)};
    for (const char* tool : {kMilk, kCoffee, "CM1_PanelTool_Sugar.png", kBlender}) {
        drag({waitForTool(*this, tool), kHandStops + Vec2(0, 1)});
    }
    EXPECT_EQ(timesHeard("sugar pour.mp3"), 1);
    EXPECT_GT(timesHeard("whisk stir 2.mp3"), 0);
}

TEST_F(CoffeeMaking, OnlyTheToolOnOfferCanBePickedAndNotWhileItPours) {
    // It is the milk's turn, so the coffee must not even answer with the tap sound.
    drag({sprite(kCoffee).screenBox().center(), kOverTheBowl});
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0);

    // The milk leaves nothing on the panel while it pours. The coffee leaves its jar on show, and only touch being off
    // for 2.5 s keeps the child from taking the spoon again.
    for (const auto& [onPanel, pour] : {std::pair{kMilk, "milk pour.mp3"}, {kCoffee, "coffee pour.mp3"}}) {
        const Vec2 place = waitForTool(*this, onPanel);
        drag({place, kOverTheBowl});
        // The second drag follows at once, while the tool is still pouring, and must not start
        // another pour.
        drag({place, kOverTheBowl});
        wait(4);
        EXPECT_EQ(timesHeard(pour), 1) << onPanel;
    }
    EXPECT_EQ(sprite("CM1_MovetoolMilk.png").rotation(), 0);
    EXPECT_EQ(sprite("CM1_MovetoolSpoonCoffe.png").rotation(), 30);
    EXPECT_EQ(find<ExitPopup>(), nullptr);
}

TEST_F(CoffeeMaking, TheHandShowsEachDragAndTheRingWhereToPour) {
    const auto handShows = [] { return isOnShow("IndicationHand.png"); };
    const auto ringShows = [] { return isOnShow("Common_Indication_Round.png"); };
    for (const char* tool : {kMilk, kCoffee, kSugar, kBlender}) {
        SCOPED_TRACE(tool);
        const Vec2 place = waitForTool(*this, tool);
        EXPECT_TRUE(waitUntil(handShows, 1));
        if (tool == kBlender) {
            EXPECT_FALSE(isOnShow(kMilk) || isOnShow(kCoffee) || isOnShow(kSugar)) << "used up";
        }
        down(place);
        EXPECT_FALSE(handShows());
        // The ring marks where to pour, so the blender has none. It goes as soon as the tool is
        // over the bowl, before the finger is lifted.
        EXPECT_EQ(ringShows(), tool != kBlender);
        move(kOverTheBowl);
        EXPECT_FALSE(ringShows());
        up(kOverTheBowl);
    }
}

TEST_F(CoffeeMaking, EachPourTakesItsTimeAndThenCallsForTheNext) {
    struct Pour {
        const char* tool;
        const char* sound;
        Seconds pouring;
        const char* nextLine;
        Seconds lineAfter;
    };
    // The milk is let go, pours after 0.4 s, is done 1.5 s later and calls for the coffee 0.5 s
    // after that. This makes 2.4 s in all, within the 3 s waited below.
    for (const auto& [tool, sound, pouring, nextLine, lineAfter] :
         {Pour{kMilk, "milk pour.mp3", 1.5, "Some coffee.mp3", 0.5},
          {kCoffee, "coffee pour.mp3", 1.0, "Add some sugar to taste.mp3", 0.5},
          {kSugar, "sugar pour.mp3", 1.0, "Stir it well.mp3", 1.0}}) {
        SCOPED_TRACE(tool);
        down(waitForTool(*this, tool));
        // Forgotten after the tool is picked up, so that the lists hold nothing but what the pour
        // brings about.
        forgetEvents();
        move(kOverTheBowl);
        const Seconds starts = time() + 0.4;
        up(kOverTheBowl);
        wait(3);
        EXPECT_THAT(timesOf("effect", sound), ElementsAre(isAbout(starts)));
        EXPECT_THAT(timesOf("effect", "PARTICLE 1.mp3"), ElementsAre(isAbout(starts + pouring)));
        EXPECT_THAT(timesOf("effect", nextLine), ElementsAre(isAbout(starts + pouring + lineAfter)));
    }
}

TEST_F(CoffeeMaking, AToolThatIsLetGoEarlyGoesBackAndIsHintedAgain) {
    for (const auto& [onPanel, moving] :
         {std::pair{kMilk, "CM1_MovetoolMilk.png"}, {kCoffee, "CM1_MovetoolSpoonCoffe.png"}}) {
        const Vec2 place = waitForTool(*this, onPanel);
        down(place);
        // Away from the bowl, so letting go here must bring the tool back instead of pouring.
        move({300, 200});
        EXPECT_FALSE(isOnShow(onPanel) || isOnShow("IndicationHand.png"));
        EXPECT_TRUE(isOnShow(moving));
        up({300, 200});
        wait(0.5);
        EXPECT_TRUE(isOnShow(onPanel) && isOnShow("IndicationHand.png"));
        EXPECT_FALSE(isOnShow(moving));
        // A proper pour, without which the next tool would not be offered.
        drag({place, kOverTheBowl});
    }
}

TEST_F(CoffeeMaking, TheMilkCanBePouredAfterTheExitPopupTookItsLift) {
    const Vec2 milk = waitForTool(*this, kMilk);
    tapOn("Level.png");
    // The milk is picked up before the exit popup has taken over the touches, and the popup then
    // takes the lift. The jug stays out where the finger left it, so the next drag starts from the
    // moving sprite and not from the panel.
    down(milk);
    move({300, 200});
    wait(0.5);
    up({300, 200});
    answerExitPopup("No");
    drag({sprite("CM1_MovetoolMilk.png").screenBox().center(), kOverTheBowl});
    wait(1);
    EXPECT_EQ(timesHeard("milk pour.mp3"), 1);
}

TEST_F(CoffeeMaking, AChildWhoDropsToolsAnywhereStillMakesTheCoffee) {
    // The fixed seed gives the same drops on each run, so a failure can be repeated.
    std::mt19937 chance(5);
    const auto anywhere = [&] {
        return Vec2(std::uniform_real_distribution<float>(0, 1024)(chance),
                    std::uniform_real_distribution<float>(0, 768)(chance));
    };
    const auto onOffer = [] {
        for (const char* tool : {kMilk, kCoffee, "CM1_PanelTool_Sugar.png", kBlender}) {
            for (const Sprite* onPanel : sprites(tool)) { // none while a spoon is out
                // A tool is on offer when it is visible, fully opaque and not shrunk to nothing.
                // The used blender, at an opacity of 150, is ruled out by this.
                if (canBeSeen(*onPanel) && onPanel->opacity() == 255 && onPanel->scale().x > 0) return onPanel;
            }
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<const Sprite*>(nullptr);
    };
    const Sprite& coffee = sprite("CM1_cofeeinbowl.png");
    for (int attempt = 0; attempt < 200 && coffee.opacity() < 252; ++attempt) {
        wait(0.5);
        const Sprite* tool = onOffer();
        if (!tool) continue;
        const Vec2 from = tool->screenBox().center();
        // About seven drags in ten end at random. The others are done properly, so the coffee can
        // be finished within the 200 attempts.
        if (std::bernoulli_distribution(0.7)(chance)) {
            drag({from, anywhere(), anywhere()}); // lets go wherever
        } else if (tool->picture() != kBlender) {
            drag({from, kOverTheBowl});
        } else {
            down(from);
            // The blender goes from 460 to 530 in steps of 10 and jumps back, staying over the
            // bowl throughout.
            for (int stir = 0; stir < 400; ++stir) move({460 + stir % 8 * 10, 640});
            up(anywhere());
        }
    }
    EXPECT_EQ(coffee.opacity(), 252);
    wait(3);
    EXPECT_EQ(sprite(kBlender).opacity(), 150);
    EXPECT_EQ(timesHeard("Stir it well.mp3"), 1);
}

TEST_F(CoffeeMaking, TheBowlSwirlsOnlyWhileTheBlenderIsOverIt) {
    fillBowl(*this);
    const Sprite& coffee = sprite("CM1_cofeeinbowl.png");
    down(waitForTool(*this, kBlender));
    move({500, 640});
    EXPECT_TRUE(coffee.isBusy());
    forgetEvents();
    // Off the bowl with the finger still down: the swirl and its sound must stop without waiting
    // for the lift.
    move({900, 640});
    EXPECT_FALSE(coffee.isBusy());
    EXPECT_THAT(namesOf("effect_stop"), ElementsAre("whisk stir 2.mp3"));

    move({500, 640});
    EXPECT_TRUE(coffee.isBusy()) << "back over the bowl";
    // Clears the first stop from the list, so that the lift has to bring its own.
    forgetEvents();
    up({500, 640});
    EXPECT_FALSE(coffee.isBusy()) << "let go";
    EXPECT_THAT(namesOf("effect_stop"), ElementsAre("whisk stir 2.mp3"));
}

TEST_F(CoffeeMaking, TheMixtureChangesAtEightyAndAHundredAndEightyShadesOfCoffee) {
    fillBowl(*this);
    const Vec2 blender = waitForTool(*this, kBlender);
    const Sprite& coffee = sprite("CM1_cofeeinbowl.png");
    // Looked up by its first picture, and kept as a reference because that picture changes during
    // the stirring.
    const Sprite& mixture = sprite("CM1_BladerMixureAni_2.png");
    std::map<int, std::string> pictureAt; // by the coffee's opacity
    down(blender);
    for (int step = 0; step < 2000 && coffee.opacity() < 252; ++step) {
        move({460 + step % 8 * 10, 640});
        // The last picture seen at each opacity is the one kept. If the coffee skipped 79, 80, 179
        // or 180, the lookup below would give an empty name and the test would fail.
        pictureAt[coffee.opacity()] = mixture.picture();
    }
    EXPECT_EQ(pictureAt[79], "CM1_BladerMixureAni_2.png");
    EXPECT_EQ(pictureAt[80], "CM1_BladerMixureAni_3.png");
    EXPECT_EQ(pictureAt[179], "CM1_BladerMixureAni_3.png");
    EXPECT_EQ(pictureAt[180], "CM1_BladerMixureAni_4.png");
}

TEST_F(CoffeeMaking, AnIdleChildIsCalledBack) {
    const auto reminders = [this] {
        return std::ranges::count_if(namesOf("effect"), [](const auto& clip) { return clip.starts_with("Hey"); });
    };
    // The first reminder is due after 65 s without a touch, so it is absent at 64.9 s and there at
    // 65.1 s.
    wait(64.9);
    EXPECT_EQ(reminders(), 0);
    wait(0.2);
    EXPECT_EQ(reminders(), 1);
    wait(20);
    // The tap comes 20 s after the first reminder, and the second is due 35 s after the tap.
    // Without a new start of the wait, the touch would make no difference to when it comes.
    tap({800, 100});
    wait(34.9);
    EXPECT_EQ(reminders(), 1) << "a touch starts the wait anew";
    wait(0.2);
    EXPECT_EQ(reminders(), 2);
}

} // namespace
} // namespace kelmorath::story
