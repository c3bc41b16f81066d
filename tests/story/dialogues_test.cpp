/*
 * Plays the spoken scenes by waiting and tapping, and compares clips, animations and the scene
 * that follows with what is expected. enter() opens a scene, empties the event log and notes the
 * time, and skipTo() moves that time to the start of a later step. expectHeardAt() then measures
 * from it, so the order of these calls decides what a moment means. Whole scenes are left to the
 * shared playthroughs, which have to start before the ending's burst because they wait for a new
 * one.
 */
#include "engine/skeleton/skeleton.h"
#include "minigames/balls/playthroughs.h"
#include "navigation/globals.h"
#include "story/playthroughs.h"
#include "toolkit/speech_panel.h"

#include <array>

namespace kelmorath::story {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogues : public GameTest {
protected:
    // The log is emptied after opening, so what sounded while the scene opened is not counted.
    // Second 0 is the moment open() has returned.
    void enter(const std::string& scene, const Globals& globals = {{"LevelScreenIndex", kFatherAndSonList}}) {
        open(scene, globals);
        forgetEvents();
        start = time();
    }

    void skip() { tapOn(*panel().skipButton); }
    // One matcher in ElementsAre demands that the clip sounded exactly once since the log was
    // emptied. With start at 10 and moment 2, a lone time from 11.94 to 12.06 passes, and a second
    // play fails.
    void expectHeardAt(const std::string& clip, Seconds moment) const {
        EXPECT_THAT(timesOf("effect", clip), ElementsAre(testing::DoubleNear(start + moment, 0.06))) << clip;
    }

    static SpeechPanel& panel() { return *find<SpeechPanel>(); }
    static Skeleton& figure(const std::string& name) {
        for (Skeleton* each : findAll<Skeleton>()) {
            if (each->data().file == name + ".json") return *each;
        }
        throw std::runtime_error("no skeleton is " + name);
    }

    /// Skips through the school's scene until that step has just begun.
    void skipTo(int step) {
        enter("DadCompitition");
        while (panel().step() < step) {
            // A tap on the hidden panel would be lost. If this ASSERT fails it returns from
            // skipTo() alone, and the test goes on with start as enter() left it.
            ASSERT_TRUE(waitUntil([] { return panel().isVisible(); }, 3));
            // The step may have moved on by itself during the wait, and a tap now would overshoot
            // the one asked for.
            if (panel().step() < step) skip();
        }
        start = time();
    }

    Seconds start = 0;
};

TEST_F(Dialogues, TheMorningWalkSpeaksFourLinesAndWalksOff) {
    enter("MorningWalk");
    playMorningWalk(*this);
    EXPECT_NEAR(time() - start, 17.79, 0.06);
    EXPECT_EQ(figure("MorningWalk").animation(), "Walk_step_2");
    expectHeardAt("Son, the morning walk is very beneficial for us.mp3", 2);
    expectHeardAt("Yes daddy. I also started liking morning walk.mp3", 6.25);
    expectHeardAt("This fresh air makes our immune system strong.mp3", 10.53);
    expectHeardAt("I love this fresh air.mp3", 14.05);
    expectHeardAt("PARTICLE.mp3", 16.79);
    EXPECT_THAT(namesOf("effect_stop"), IsEmpty());

    wait(15);
    // At about 32.79 s the ground has moved for 15.79 s, so it set off at 17.0. At 2048 units in
    // 50 s that is 646.8 to the left, from -130 to about -776.8.
    EXPECT_NEAR(sprite("MorningWalk_bg.png").parent()->x(), -130 - 2048 * 15.79 / 50, 1);
    EXPECT_FALSE(canBeSeen(figure("MorningWalk")));
    leaveByHome();
    EXPECT_TRUE(waitForScene("LevelScreen4"));
}

TEST_F(Dialogues, APatientChildHearsEveryClipWholeOnEveryVisit) {
    struct Case {
        const char* scene;
        int list;
        const char* leadsTo;
        int clips;
    };
    for (int visit = 0; visit < 2; ++visit) {
        for (const auto& [scene, list, leadsTo, clips] : {Case{"BreakFast", kFatherAndSonList, "LevelScreen4", 5},
                                                          Case{"BookReadingView", kFatherAndSonList, "LevelScreen4", 4},
                                                          Case{"DadCompitition", 0, "LevelScreen", 17}}) {
            SCOPED_TRACE(scene);
            enter(scene, {{"LevelScreenIndex", list}});
            playTappedDialogue(*this);
            // Tapping makes its own sound, which is taken out here. The extra effect is the
            // ending's burst: BreakFast has 5 clips, so 6 effects must remain.
            EXPECT_EQ(std::ssize(namesOf("effect")) - timesHeard("Other button.mp3"), clips + 1);
            EXPECT_THAT(namesOf("effect_stop"), IsEmpty());
            leaveByHome();
            ASSERT_TRUE(waitForScene(leadsTo));
        }
    }
}

// A conversation whose lines can all be cut off but the last. Once that line begins, the burst is
// due at lastTyping + 0.5 and the home button's pulse at lastTyping + 3, so 2.3 gives 2.8 and 5.3.
struct TappedTalk {
    const char* scene;
    const char* figure;
    int lines;
    /// Of the first two lines.
    std::array<const char*, 2> talking;
    const char* lastLine;
    Seconds lastTyping;
};

constexpr TappedTalk kTappedTalks[] = {
    {"BreakFast", "Break fast", 5, {"Lipsing_Dad", "Lipsing_Boy"}, "That's my boy. Keep it up.", 2.3},
    {"BookReadingView", "bg_2", 4, {"Lipsing_Kid", "Random"}, "Hahaha..Okay son.", 1.88},
};

TEST_F(Dialogues, HastyTapsCutEachLineOffButCannotHurryTheLast) {
    for (const TappedTalk& talk : kTappedTalks) {
        SCOPED_TRACE(talk.scene);
        enter(talk.scene);
        skip();
        wait(2.1);
        EXPECT_EQ(panel().step(), 0) << "the panel was still hidden";
        EXPECT_EQ(figure(talk.figure).animation(), talk.talking[0]);
        const std::string firstSpeaker = panel().speakerPortrait->picture();
        skip();
        EXPECT_EQ(figure(talk.figure).animation(), talk.talking[1]);
        EXPECT_NE(panel().speakerPortrait->picture(), firstSpeaker) << "father and son take turns";
        for (int line = 2; line < talk.lines; ++line) skip();
        start = time();
        // These taps must change neither the step nor the number of stopped clips, which stays at
        // one for each line cut off: 4 in a talk of 5.
        for (int tap = 0; tap < 5; ++tap) skip();

        EXPECT_EQ(panel().step(), talk.lines - 1);
        EXPECT_EQ(panel().skipButton->opacity(), 100);
        EXPECT_EQ(std::ssize(namesOf("effect_stop")), talk.lines - 1);
        ASSERT_TRUE(waitUntil([&] { return homePulses(); }));
        EXPECT_NEAR(time() - start, talk.lastTyping + 3, 0.06);
        expectHeardAt("PARTICLE.mp3", talk.lastTyping + 0.5);
        EXPECT_EQ(panel().storyLabel->text(), talk.lastLine);
        EXPECT_EQ(figure(talk.figure).animation(), "Idle_EB");
    }
}

TEST_F(Dialogues, TheSonWalksUpAndStartsHisSpeechByHimself) {
    skipTo(1);
    EXPECT_EQ(figure("CompititionBoy").animation(), "Walk");
    EXPECT_EQ(figure("BoyJudge").animation(), "Clap");
    skip();
    wait(3);
    EXPECT_EQ(figure("CompititionBoy").animation(), "Lipsing");
    wait(24);
    EXPECT_EQ(figure("CompititionBoy").position(), Vec2(626.81, 245.23));
    expectHeardAt("My dad is my hero.mp3", 2);
    expectHeardAt("I love you, Dad.mp3", 25.11);
    EXPECT_EQ(timesHeard("Let's welcome the first with a round of applause.mp3"), 0) << "it was skipped";
    EXPECT_THAT(panel().storyLabel->text(), testing::EndsWith("I love you, Dad."));
    EXPECT_LE(panel().storyLabel->textSize().y, 120);
}

TEST_F(Dialogues, TheApplauseComesOnlyIfThePraiseIsHeardOut) {
    skipTo(3);
    wait(5);
    EXPECT_EQ(figure("Compititiondad").animation(), "Clap");

    skipTo(4);
    // The 13 s reach past the burst at 12.51, so applause by the judge at any moment up to the
    // ending would be caught.
    EXPECT_FALSE(waitUntil([] { return figure("BoyJudge").animation() == "Clap"; }, 13));
    expectHeardAt("PARTICLE.mp3", 12.01 + 0.5);
}

TEST_F(Dialogues, SkippingTheFathersAnswerEndsTheSchoolOnce) {
    skipTo(5);
    skip();
    wait(20);
    // A second ending within the 20 s would add another burst to the log and fail the match.
    expectHeardAt("PARTICLE.mp3", 0.5);
    EXPECT_EQ(timesHeard("I was such a great speech.mp3"), 0);
    EXPECT_TRUE(homePulses());
}

TEST_F(Dialogues, TheGirlsHandsAloneAreDrawnOverTheTableAndNobodyFreezes) {
    enter("DadCompitition");
    std::vector<const Skeleton*> girl;
    for (const Skeleton* character : findAll<Skeleton>()) {
        if (character->data().file == "Girl_1.json") girl.push_back(character);
    }
    ASSERT_EQ(girl.size(), 2);
    // One girl is drawn by two skeletons of the same file. Their animations have to agree at each
    // of the 80 looks, 40 s in all, or her hands would leave her body.
    for (int look = 0; look < 80; ++look) {
        wait(0.5);
        ASSERT_EQ(girl[0]->animation(), girl[1]->animation()) << "her hands keep to her body, at " << time() - start;
    }
    for (Skeleton* character : findAll<Skeleton>()) {
        EXPECT_TRUE(character->current(1)) << character->data().file;
        if (character->data().file != "Girl_1.json") continue;
        const bool overTheTable = character->z() == sprite("Compitition_JudgeTable.png").z();
        for (const Skeleton::Slot& slot : character->slots()) {
            // The copy level with the table shows the hand slots alone, and the other copy shows
            // all the rest, so each slot is drawn once. A hand gives true == true, alpha 1, over
            // the table and true == false, alpha 0, on the other copy.
            const bool isHand = slot.name == "hand" || slot.name == "Hand_F_L_G_2";
            EXPECT_EQ(slot.color.a, isHand == overTheTable ? 1 : 0) << slot.name;
        }
    }
}

TEST_F(Dialogues, TheVideoGameEveningHandsOverToTheMatch) {
    enter("VideoGamePlaying");
    playVideoGameChallenge(*this);
    EXPECT_NEAR(time() - start, 7.52, 0.06);
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(fromWhichClass, 1);
    expectHeardAt("Today, I am going to win daddy.mp3", 1);
    expectHeardAt("Let's see. How much you've got, son.mp3", 4.52);
}

TEST_F(Dialogues, TheExitPopupDelaysTheMatchOrCallsItOff) {
    for (const std::string answer : {"No", "Yes"}) {
        enter("VideoGamePlaying");
        // The match would take over at 7.52, so the popup has to open in the 0.37 s left. The next
        // 5 s run well past that moment, and after No the remainder fits into 1 s.
        wait(7.15);
        openExitPopup();
        wait(5);
        EXPECT_EQ(sceneName(), "VideoGamePlaying");
        answerExitPopup(answer);
        wait(1);
        EXPECT_EQ(sceneName(), answer == "No" ? "GlowHockey" : "LevelScreen4");
    }
}

TEST_F(Dialogues, BackFromTheMatchTheSonCheersAndTheNextVisitStartsAfresh) {
    // Not enter(), which would empty the log after opening: the cheer is due at second 0.
    open("VideoGamePlaying", {{"isGamePlayed", 1}});
    start = time();
    playVideoGameEnding(*this);
    wait(10);
    expectHeardAt("Hurray! I won.mp3", 0);
    expectHeardAt("PARTICLE.mp3", 2.01);
    EXPECT_EQ(panel().storyLabel->text(), "");

    // This visit does not ask for isGamePlayed. If the ending came again, the scene would not give
    // way to the match within the playthrough's 8 s.
    enter("VideoGamePlaying");
    playVideoGameChallenge(*this);
}

TEST_F(Dialogues, TheSonCheersEvenWhenHeHasNotWon) {
    enter("VideoGamePlaying");
    playVideoGameChallenge(*this);
    std::pair<int, int> score;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The scene is asked for first, so the score is read during the match alone and keeps
            // its last value from before the change.
            if (sceneName() != "GlowHockey") return true;
            score = balls::hockeyScore();
            return false;
        },
        400))
        << "the clock runs out";
    EXPECT_LE(score.second, score.first) << "the boy, who never touched his mallet, won";
    EXPECT_EQ(timesHeard("Hurray! I won.mp3"), 1);
    playVideoGameEnding(*this);
}

TEST_F(Dialogues, TheWholeEveningCanBePlayedTwice) {
    for (int visit = 0; visit < 2; ++visit) {
        enter("VideoGamePlaying");
        playVideoGameChallenge(*this);
        balls::playGlowHockey(*this);
        ASSERT_TRUE(waitForScene("VideoGamePlaying", 1));
        playVideoGameEnding(*this);
        EXPECT_EQ(timesHeard("Hurray! I won.mp3"), 1);
        EXPECT_THAT(timesOf("effect_stop", "Hurray! I won.mp3"), IsEmpty());
        leaveByHome();
        ASSERT_TRUE(waitForScene("LevelScreen4"));
    }
}

} // namespace
} // namespace kelmorath::story
