/*
 * Checks how one scene gives way to another, how time turns into steps, and how jobs posted to the
 * frame loop are run, dropped or replaced. A scene change is first claimed from the running scene
 * and then applied between steps, so tests step or wait before they look at the result. The tests
 * outside the Scenes fixture build an engine of their own on a QuietHost and drive it with frame,
 * which keeps to real time, or with step.
 */
#include "engine/files/assets.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "host/pack.h"
#include "support/stage_test.h"

#include <chrono>
#include <thread>

namespace kelmorath {
namespace {

struct Scenes : StageTest {
    /// A scene of one colour that notes its taps.
    std::shared_ptr<Scene> sceneOf(Color color, char mark) {
        auto scene = Scene::showing<Layer>();
        addBlock(scene->layer(), color, windowCenter(), 0, {1024, 768});
        scene->layer()->listen({.onTouchBegan = [=, this](const Touch&) {
            trace += mark;
            return true;
        }});
        return scene;
    }

    // Empty while an earlier change is still under way, so using the result directly is right only
    // when the running scene is free to change.
    static std::optional<SceneChange> claim() { return director().claimChange(*director().runningScene()); }
};

TEST_F(Scenes, TheFirstChangeWinsAndIsAppliedBetweenSteps) {
    Scene* first = director().runningScene();
    const auto next = sceneOf(kBlue, 'n');
    next->after(0.5, note('a'));
    // The new scene is not shown yet, so this second must not count towards its half second, or
    // the a would come before the o.
    wait(1);
    claim()->replace(next, roundFade());
    EXPECT_FALSE(claim());
    EXPECT_EQ(director().runningScene(), first);

    stage->after(0.25, [&] { trace += director().claimChange(*first) ? 'x' : 'o'; });
    wait(0.5 - kStep);
    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_EQ(trace, "o") << "the old scene runs during the fade, and can ask for nothing";
    step();
    EXPECT_EQ(trace, "oa") << "the new scene's clock starts with the fade";
    wait(1);
    EXPECT_EQ(namesOf("scene").size(), 1);
}

TEST_F(Scenes, OnePushedOverIsFrozenAndDeafAndThenWholeAgain) {
    director().runScene(sceneOf(kRed, 'r'));
    director().runningScene()->layer()->after(1, note('a'));
    claim()->push(sceneOf(kBlue, 'b'));
    // Twice the time that the red scene's note needs, yet it does not sound: the scene's clock
    // stands still until the pop, and then takes a full second.
    wait(2);
    tap({1, 1});
    claim()->pop();
    wait(0.5);
    tap({1, 1});
    EXPECT_EQ(trace, "br");
    wait(0.5);
    EXPECT_EQ(trace, "bra");
    EXPECT_TRUE(claim());
}

TEST_F(Scenes, AReplaceLetsGoOfTheScenesThatTheReplacedOneCovered) {
    for (const Transition transition : {kNoTransition, roundFade()}) {
        director().runScene(sceneOf(kRed, 'r'));
        // A weak reference, so that the test itself does not keep the covered scene alive.
        const std::weak_ptr<Scene> buried = shared(director().runningScene());
        claim()->push(sceneOf(kBlue, 'b'));
        // Applies the push; until then the claim below would be empty.
        step();
        claim()->replace(sceneOf(kYellow, 'y'), transition);
        wait(1);
        EXPECT_EQ(director().stackDepth(), 1);
        EXPECT_TRUE(buried.expired());
        tap({1, 1});
    }
    EXPECT_EQ(trace, "yy");
}

TEST_F(Scenes, AFadeBlocksInputAndItsEndTurnsTheGamesSwitchOn) {
    claim()->replace(sceneOf(kBlue, 'b'), blackFade());
    step();
    input().setEnabled(true);
    tap({1, 1});
    EXPECT_EQ(trace, "");
    // The game's switch is off when the fade ends, and the end turns it on, so the next tap is
    // heard.
    input().setEnabled(false);
    wait(1);
    tap({1, 1});
    EXPECT_EQ(trace, "b");
}

TEST_F(Scenes, AnOpeningLockOutlastsTheFade) {
    const auto next = sceneOf(kBlue, 'b');
    next->setInputLocked(true);
    claim()->replace(next, roundFade());
    // Well past the fade, so what stops the first tap is the scene's own lock.
    wait(2);
    tap({1, 1});
    next->setInputLocked(false);
    tap({1, 1});
    EXPECT_EQ(trace, "b");
}

TEST_F(Scenes, EachFadeLooksAsItShould) {
    // The looks are taken 0.25 s and 0.75 s into the fade. Black is reached halfway, so at both
    // times one scene shows at half strength, 127 of 255. The plain fade mixes both scenes: a
    // quarter in, red is at 191 and blue at 64. The round one blackens the corners while the
    // centre is still red.
    const struct {
        Transition transition;
        Color centreEarly, cornerEarly, centreLate;
    } cases[] = {
        {roundFade(), kRed, kBlack, kBlue},
        {blackFade(), {127, 0, 0}, {127, 0, 0}, {0, 0, 127}},
        {plainFade(1), {191, 0, 64}, {191, 0, 64}, {63, 0, 192}},
    };
    const auto isNear = [](Color a, Color b) { return glm::distance(toTint(a), toTint(b)) < 0.01; };
    for (const auto& each : cases) {
        // The round before stopped within its fade, so each starts afresh from a red scene.
        director().runScene(sceneOf(kRed, 'r'));
        claim()->replace(sceneOf(kBlue, 'b'), each.transition);
        wait(0.25);
        EXPECT_PRED2(isNear, pixelAt(512, 384), each.centreEarly);
        EXPECT_PRED2(isNear, pixelAt(5, 5), each.cornerEarly);
        wait(0.5);
        EXPECT_PRED2(isNear, pixelAt(512, 384), each.centreLate);
    }
}

// Ignores what the engine asks of it and keeps the names of its notices. Tests declare it before
// the engine, so that it is destroyed after the engine that refers to it.
struct QuietHost : Host {
    void request(const JavaRequest&) override {}
    void openUrl(const std::string&) override {}
    void showMessage(const std::string&, const std::string&) override {}
    std::filesystem::path writableFolder() const override { return folder.path(); }
    void notice(const Notice& notice) override { notices.push_back(notice.name); }

    TemporaryFolder folder;
    OffscreenSurface surface{64, 64};
    std::vector<std::string> notices;
};

TEST(Time, PassesInWholeStepsAndCatchesUpOnlySoFar) {
    QuietHost host;
    Engine engine(host, {.windowPixels = {64, 64}, .sound = Audio::Output::Memory});
    for (int frame = 0; frame < 144; ++frame) engine.frame(1.0 / 144);
    EXPECT_EQ(currentStep(), 60);
    // A frame of 30 s is worth 1,800 steps, but 5 are made and the rest of the time is let go.
    engine.frame(30);
    EXPECT_EQ(currentStep(), 65);
}

TEST(Time, TheSameSeedGivesTheSameChance) {
    QuietHost host;
    const auto firstDraw = [&](std::uint32_t seed) {
        // The engine ends with each draw, so the next one has to start from its seed again.
        const Engine engine(host, {{64, 64}, Audio::Output::Memory, seed});
        return random32();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(PostedJobs, RunOldestFirstAndInAFrameOnlyThoseThatStartWithinAFramesTime) {
    QuietHost host;
    Engine engine(host, {.windowPixels = {64, 64}, .sound = Audio::Output::Memory});
    std::vector<int> ran;
    const auto postSlowJobs = [&] {
        ran.clear();
        for (int job = 0; job < 10; ++job) {
            postToFrameLoop([&ran, job] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ran.push_back(job);
            });
        }
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    postSlowJobs();
    engine.frame(kStep);
    // The fifth would start 20 ms into the frame.
    EXPECT_THAT(ran.size(), testing::AllOf(testing::Ge(1), testing::Le(4)));
    // A slow machine may manage just one job in a frame, and ten frames are enough even then.
    for (int frame = 0; frame < 10 && ran.size() < all.size(); ++frame) engine.frame(kStep);
    EXPECT_EQ(ran, all);

    // A host that steps the game by itself, as the driver does, is not in real time.
    postSlowJobs();
    engine.step();
    EXPECT_EQ(ran, all);
}

TEST(PostedJobs, BeyondACeilingAreDroppedWithALineUntilTheFrameLoopHasCaughtUp) {
    QuietHost host;
    Engine engine(host, {.windowPixels = {64, 64}, .sound = Audio::Output::Memory});
    std::size_t ran = 0;
    for (std::size_t job = 0; job < kMostPostedJobs; ++job) EXPECT_TRUE(postToFrameLoop([&] { ++ran; }));
    EXPECT_FALSE(postToFrameLoop([&] { ++ran; }));
    EXPECT_FALSE(postToFrameLoop([&] { ++ran; }));
    bool enginesOwn = false;
    // The engine's own jobs are taken even when the ceiling has been reached.
    EnginePoster().post([&] { enginesOwn = true; });
    engine.step();
    EXPECT_EQ(ran, kMostPostedJobs);
    EXPECT_TRUE(enginesOwn);

    EXPECT_TRUE(postToFrameLoop([&] { ++ran; }));
    engine.step();
    EXPECT_EQ(ran, kMostPostedJobs + 1);
    // Two jobs were refused, but they share one line.
    EXPECT_THAT(host.notices, testing::Contains(testing::HasSubstr("dropped")).Times(1));

    // Dropped again once the frame loop had caught up.
    for (std::size_t job = 0; job <= kMostPostedJobs; ++job) postToFrameLoop([] {});
    engine.step();
    EXPECT_THAT(host.notices, testing::Contains(testing::HasSubstr("dropped")).Times(2));
}

TEST(PostedJobs, ThatSetStateAreNeverDroppedAndReplaceTheOneOfTheirKindThatWaits) {
    QuietHost host;
    Engine engine(host, {.windowPixels = {64, 64}, .sound = Audio::Output::Memory});
    std::vector<std::string> ran;
    const auto record = [&](const std::string& what) { return [&ran, what] { ran.push_back(what); }; };

    postStateToFrameLoop("size", record("size 1"));
    postToFrameLoop(record("touch"));
    postStateToFrameLoop("folder", record("folder"));
    for (std::size_t job = 0; job < kMostPostedJobs; ++job) postToFrameLoop([] {});
    EXPECT_FALSE(postToFrameLoop(record("dropped")));
    postStateToFrameLoop("size", record("size 2"));
    engine.step();
    // The later size runs after what was posted before it.
    EXPECT_EQ(ran, (std::vector<std::string>{"touch", "folder", "size 2"}));

    // A frame's time runs out before a size: the size posted meanwhile takes its place.
    ran.clear();
    postToFrameLoop([&] {
        postStateToFrameLoop("size", record("size 4"));
        // Longer than a frame's time of about 16.7 ms, so the waiting size cannot start in this
        // frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    postStateToFrameLoop("size", record("size 3"));
    engine.frame(kStep);
    EXPECT_THAT(ran, testing::IsEmpty());
    engine.step();
    EXPECT_EQ(ran, std::vector<std::string>{"size 4"});
}

TEST(NoSoundCard, MeansSilenceAndOneLogLine) {
    // Has to be set before the engine is made, as OpenAL Soft reads it when it looks for a device.
    setenv("ALSOFT_DRIVERS", "wave", 1); // which has no file to write to
    QuietHost host;
    Engine engine(host, {.windowPixels = {64, 64}});
    EXPECT_THAT(host.notices, testing::ElementsAre(testing::HasSubstr("no sound card")));
    assets().setSearchPath(builtPack() / "Qev");
    // Without a card an effect still gets a number other than 0, and it is over by the next step.
    EXPECT_NE(audio().playEffect("PARTICLE.mp3"), 0);
    engine.step();
    EXPECT_THAT(audio().activeEffects(), testing::IsEmpty());
}

} // namespace
} // namespace kelmorath
