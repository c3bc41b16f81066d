/*
 * Feeds command lines to the protocol and checks the JSON that comes back, one object a line:
 * events first, then a closing line with the command, the time and the scene, or an error. The
 * fixture passes itself as the driver, so a test can mix commands with direct calls such as step()
 * and read the game's globals beside the answers. One driver lasts through a test, so time, scene
 * and settings carry over between commands and their order matters.
 */
#include "bridge/callbacks.h"
#include "driver/protocol.h"
#include "engine/audio/decoder.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/files/store.h"
#include "navigation/globals.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace kelmorath {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Protocol : GameTest {
    // Each line printed is parsed on its own, so a line that is not JSON throws and fails the
    // test. The closing line comes last, which is why callers look at back().
    std::vector<json> answersTo(const std::string& line) {
        std::stringstream out;
        execute(*this, line, out);
        std::vector<json> answers;
        for (std::string answer; std::getline(out, answer);) answers.push_back(json::parse(answer));
        return answers;
    }

    /// The names of the events of that kind among the answers.
    static std::vector<std::string> named(const std::vector<json>& answers, const std::string& kind) {
        std::vector<std::string> names;
        for (const json& answer : answers) {
            // A closing line has no event, and value() then gives the empty string instead of
            // throwing, so such lines are passed over.
            if (answer.value("event", "") == kind) names.push_back(answer.at("name"));
        }
        return names;
    }
};

TEST_F(Protocol, AnswersWithEventsAndThenAClosingLine) {
    const auto answers = answersTo("wait 3.5");
    EXPECT_EQ(answers.back(), R"({"done": "wait", "t": 3.5, "scene": "MainScreen"})"_json);
    EXPECT_THAT(answers, Contains(R"({"t": 0.0, "event": "store", "name": "SpineIndex", "value": 1})"_json));
    EXPECT_THAT(answers, Contains(R"({"t": 1.0, "event": "scene", "name": "MainScreen"})"_json));
    // The music comes with its length as decoded.
    const auto music =
        std::ranges::find(answers, "music", [](const json& answer) { return answer.value("event", ""); });
    ASSERT_NE(music, answers.end());
    const Samples tune = decodeClip(assets().searchPath() / "MAIN SCREEN MUSIC.mp3", {}).samples.value();
    // The samples of all channels lie in one array, so its size is divided by the channels and
    // then by the rate to give seconds; the cast keeps the division from being cut to whole
    // numbers.
    EXPECT_NEAR(music->at("seconds"), static_cast<double>(tune.data.size()) / tune.channels / tune.rate, 1e-4);
    json rest = *music;
    EXPECT_EQ(rest.erase("seconds"), 1);
    EXPECT_EQ(rest, R"({"t": 2.0, "event": "music", "name": "MAIN SCREEN MUSIC.mp3", "loop": true})"_json);
    EXPECT_THAT(answersTo("back"), Contains(R"({"t": 3.5, "event": "request", "name": "getInstance"})"_json));

    // Down, three moves and up.
    answersTo("stats");
    // The answer to the first stats is dropped: asking starts the count afresh. Without it the 210
    // or so frames of the 3.5 s wait would be counted with the drag's five.
    answersTo("drag 600 10 625 10");
    EXPECT_EQ(answersTo("stats").back().at("frames"), 5);
}

// A wait can be shorter than a step of 1/60 s. Were each rounded up to a step, the 600 waits of
// 0.005 s would take 10 s instead of 3; were each rounded down, they would take none. So what is
// left over has to be carried from one wait to the next.
TEST_F(Protocol, WaitsAddUpToGameTimeWithinAStep) {
    struct Case {
        const char* line;
        int times;
        Seconds total;
    };
    for (const auto& [line, times, total] : {Case{"wait 0.005", 600, 3},
                                             {"wait 0.000001", 20'000, 0.02},
                                             {"wait 0.1", 10, 1},
                                             {"wait 0.01", 1, 0.01},
                                             {"wait 0", 100, 0}}) {
        const Seconds start = time();
        for (int i = 0; i < times; ++i) answersTo(line);
        EXPECT_THAT(time() - start, testing::DoubleNear(total, kStep)) << times << " of " << line;
    }
    answersTo("wait 2.5");
    // The waits sum to 3 + 0.02 + 1 + 0.01 + 0 + 2.5 = 6.53 s, or 391.8 steps, so the 392nd is the
    // first to reach it. Errors that each case above lets pass would add up here.
    EXPECT_EQ(std::lround(time() / kStep), 392) << "the first step at or after the sum of the waits, 6.53 s";
}

TEST_F(Protocol, OpensDescribesAndPhotographsAScene) {
    EXPECT_THAT(answersTo("scenes").back().at("scenes"), Contains("LevelScreen10"));
    EXPECT_EQ(answersTo("open LevelScreen10 SAFAlevel=11").back().at("scene"), "LevelScreen10");

    const json nodes = answersTo("nodes").back().at("nodes");
    EXPECT_EQ(nodes[1].at("class"), "LevelScreen10");
    EXPECT_EQ(nodes[2], R"({"class": "Sprite", "depth": 2, "tag": 2, "z": 0, "x": 512, "y": 384, "scale_x": 1,
        "scale_y": 1, "rotation": 0, "opacity": 255, "visible": true, "box": [0, 0, 1024, 768], "picture": "LS_Bg.png"})"_json);

    answersTo("shot " + writablePath("a shot.png"));
    EXPECT_EQ(Image::measure(readFile(writablePath("a shot.png")).value()), glm::ivec2(1280, 768));
}

TEST_F(Protocol, ShootsIntoAFileOrWhereALinkPointsAndRefusesAnythingElse) {
    namespace fs = std::filesystem;
    const fs::path shots = writablePath("shots");
    fs::create_directories(shots / "a folder");
    // Opening a FIFO for writing normally blocks until someone reads from it, so a shot that
    // simply opened its target would hang here instead of answering with an error.
    ASSERT_EQ(mkfifo((shots / "a fifo").c_str(), 0600), 0);
    replaceFile(shots / "old.png", "old");
    fs::create_symlink("old.png", shots / "link.png");

    for (const char* name : {"new.png", "old.png", "link.png"}) {
        EXPECT_FALSE(answersTo("shot " + (shots / name).string()).back().contains("error")) << name;
        EXPECT_EQ(Image::measure(readFile(shots / name).value()), glm::ivec2(1280, 768)) << name;
    }
    // Renaming a finished draft onto the link's own name would put a plain file in its place; the
    // link has to survive and its target be replaced.
    EXPECT_TRUE(fs::is_symlink(shots / "link.png"));
    for (const auto& [name, type] :
         {std::pair("a folder", fs::file_type::directory), {"a fifo", fs::file_type::fifo}}) {
        EXPECT_TRUE(answersTo("shot " + (shots / name).string()).back().contains("error")) << name;
        EXPECT_EQ(fs::symlink_status(shots / name).type(), type) << name;
    }
    EXPECT_TRUE(fs::is_empty(shots / "a folder"));
    // The folder, the FIFO, new.png, old.png and link.png make five; a draft left behind by a shot
    // would be a sixth. The empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), {}), 5) << "no draft is left";
}

TEST_F(Protocol, ABadCommandChangesNothing) {
    // Several lines are right up to their last part: SAFAlevel=9 is a good setting before a bad
    // one, and 2147483648 is one more than an int holds. Such a line has to be checked whole
    // before any of it takes effect.
    for (const char* line : {"dance",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "tap 1",
                             "down 1 1 x",
                             "drag 1 1",
                             "drag 1 1 2",
                             "back 1",
                             "open Nowhere",
                             "open MainScreen SAFAlevel=9 Nothing=1",
                             "open MainScreen SAFAlevel",
                             "shot /no/such/folder.png",
                             "java",
                             "java Nothing",
                             "java PauseView true",
                             "java isshowFullAdAtLevelScreenFromService",
                             "java isshowFullAdAtLevelScreenFromService 1",
                             "java isshowFullAdAtLevelScreenFromService true 1",
                             "java isshowFullAdAtLevelScreenFromService tru",
                             R"(java getMorePath "a)",
                             "java getMorePath a",
                             R"(java getMoreAppImgPath ["a"])",
                             R"(java getMoreAppImgPath ["a"] [1])",
                             "java getMoreAppExtras [1.5]",
                             R"(java getMoreAppExtras [1, "2"])",
                             "java getMoreAppExtras [2147483648]",
                             R"(java ScaleMyView ["1"])"}) {
        const json closing = answersTo(line).back();
        EXPECT_TRUE(closing.contains("error")) << line;
        // One driver takes all the lines, so a clock still at 0 after each shows that no refused
        // command has run a step.
        EXPECT_EQ(closing.at("t"), 0);
        EXPECT_EQ(closing.at("scene"), "SplashScreen");
    }
    EXPECT_EQ(SAFAlevel, 2);
    // What a call would have posted to the frame loop runs now.
    step();
    EXPECT_FALSE(isshowFullAdAtLevelScreenFromService);
    EXPECT_FALSE(director().isPaused());
    EXPECT_THAT(MoreAppImgPath, testing::IsEmpty());
    EXPECT_THAT(MoreAppExtras, testing::IsEmpty());
}

TEST_F(Protocol, RefusesJsonNestedDeeperThanAPackFileAndANulInAFileName) {
    const auto nested = [](int depth, const std::string& open, const std::string& inside, const std::string& close) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += open;
        text += inside;
        for (int level = 0; level < depth; ++level) text += close;
        return text;
    };
    const std::string tooDeep = "nested deeper than " + std::to_string(kDeepestNesting);
    // The first two cases sit on either side of the limit: at the deepest nesting allowed the text
    // is refused only for its type, one level more for its depth. The list that is never closed
    // has to meet the limit before its missing brackets are noticed. The NUL is built as a string
    // of one character, since a plain literal would end at it.
    const std::pair<std::string, std::string> cases[] = {
        {"java getMoreAppExtras " + nested(kDeepestNesting, "[", "1", "]"), "not a list of ints: [[[[["},
        {"java getMoreAppExtras " + nested(kDeepestNesting + 1, "[", "1", "]"), tooDeep},
        {"java getMorePath " + nested(100'000, "[", "", "]"), tooDeep},
        {"java getMorePath " + nested(100'000, R"({"a": )", "1", "}"), tooDeep},
        {"java getMoreAppImgPath [] " + nested(100'000, "[", "", "]"), tooDeep},
        {"java getMorePath " + nested(100'000, "[", "", ""), tooDeep},
        {"shot " + writablePath("a") + std::string(1, '\0') + "b.png", "a file name holds no NUL"},
    };
    for (const auto& [line, error] : cases) {
        const json closing = answersTo(line).back();
        // A command that succeeds has no error, and the empty string then fails the match instead
        // of throwing. The line is cut for the message, as some are hundreds of thousands of
        // characters long.
        EXPECT_THAT(closing.value("error", ""), testing::StartsWith(error)) << line.substr(0, 40);
    }
    EXPECT_THAT(MoreAppExtras, testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(writablePath("a"))) << "the name is not cut at its NUL";

    // Brackets in a string are only text.
    const std::string path = nested(100'000, "[", "", "");
    EXPECT_FALSE(answersTo("java getMorePath \"" + path + '"').back().contains("error"));
    EXPECT_EQ(MoreAppPath, path);
}

TEST_F(Protocol, CallsTheGameAsTheJavaSideDoes) {
    const auto answers = answersTo(R"(java getMoreAppImgPath ["a b", "c\"d"]  ["u"])");
    // The call takes one step of 1/60 s, given as 0.0167, so what it posts to the frame loop has
    // run by the time the answer is read.
    EXPECT_EQ(answers.back(), R"({"done": "java", "t": 0.0167, "scene": "SplashScreen"})"_json);
    EXPECT_THAT(MoreAppImgPath, ElementsAre("a b", "c\"d"));
    EXPECT_THAT(MoreAppImgUrl, ElementsAre("u"));

    answersTo(R"(java getMoreAppBtnImgPath [] ["v", "w"])");
    EXPECT_THAT(MoreAppBTNImgUrl, ElementsAre("v", "w"));
    answersTo("java getMoreAppExtras [5, -7, 2147483647]");
    EXPECT_EQ(std::tuple(MoreInterstitialDisplayRate, MoreInterstitialRefreshRate, MoreBTNRefreshRate),
              std::tuple(5, -7, 2147483647));
    answersTo(R"(java ScaleMyView "41px")");
    EXPECT_EQ(ScalePixels, 42);
    answersTo(R"(java getMorePath "more.png")");
    EXPECT_EQ(MoreAppPath, "more.png");
    answersTo("java isMoreAppShowFromService true");
    EXPECT_TRUE(isMoreAppShowFromService);
    answersTo("java FullAdClosedCallback true");
    EXPECT_TRUE(FullAdClosed);

    EXPECT_THAT(named(answersTo("java isAdLoadFirstTimeAtLevelFromService true"), "store"),
                ElementsAre("isAdLoadFirstTimeAtLevelFromService"));
    EXPECT_THAT(named(answersTo("java isAdColonyAdAvailable"), "message"), ElementsAre("AdColony ad Available"));
    EXPECT_THAT(named(answersTo("java AdColonyVideoShown"), "message"), ElementsAre("AdColony Video Compelte"));

    answersTo("java PauseView");
    EXPECT_TRUE(director().isPaused());
    answersTo("java ResumeView");
    EXPECT_FALSE(director().isPaused());

    answersTo(R"(java getMountFilePath "/x/y")");
    EXPECT_EQ(assets().searchPath(), "/x/y/Qev");
}

TEST_F(Protocol, HandsOnStringsAsTheJavaSideDoes) {
    // No path or C text can hold a NUL: Java's U+0000 reaches the game as U+FFFD.
    answersTo(R"(java getMorePath "a\u0000b")");
    // The literal is split because b is a hex digit: written in one piece, the escape would run on
    // and take it in.
    EXPECT_EQ(MoreAppPath, "a\xEF\xBF\xBD"
                           "b");
    answersTo(R"(java getMoreAppImgPath ["\u0000", "\ud83d\ude00"] ["c\u0000"])");
    // The two halves of a surrogate pair, D83D and DE00, join into the one character U+1F600,
    // which takes four bytes in UTF-8.
    EXPECT_THAT(MoreAppImgPath, ElementsAre("\xEF\xBF\xBD", "\xF0\x9F\x98\x80"));
    EXPECT_THAT(MoreAppImgUrl, ElementsAre("c\xEF\xBF\xBD"));
}

TEST_F(Protocol, AnswersWithWhatTheGameSaysAsItIsTakenDown) {
    answersTo("wait 1");
    // The store's next write fails, and no step is left to report it.
    store().waitUntilWritten();
    std::filesystem::remove_all(writableFolder());
    // The stream is a temporary, closed at the end of the statement. With a plain file at the
    // folder's path, settings.json can be neither opened nor created beneath it.
    std::ofstream(writableFolder()) << "a file where the folder was";
    store().set("written as the game ends", 1);
    std::stringstream out;
    finish(*this, out);
    std::vector<json> answers;
    for (std::string answer; std::getline(out, answer);) answers.push_back(json::parse(answer));
    ASSERT_THAT(answers, Not(testing::IsEmpty()));
    // The message bears the time of the last step and is the last line: finish adds no closing
    // line after it.
    EXPECT_EQ(answers.back().at("t"), 1);
    EXPECT_EQ(answers.back().at("event"), "log");
    EXPECT_THAT(answers.back().at("name"),
                testing::StartsWith(fmt::format("cannot write \"{}\"", (writableFolder() / "settings.json").string())));
}

TEST_F(Protocol, PlaysTheMainScreenAsTheJavaSideSetsIt) {
    for (const bool interstitial : {false, true}) {
        answersTo(interstitial ? "java isshowFullAdAtLevelScreenFromService true"
                               : "java isshowFullAdAtLevelScreenFromService false");
        answersTo("open MainScreen");
        std::vector<json> answers = answersTo("tap 302 229");
        // The request and the change of scene may fall in the tap or in the wait, so both answers
        // are searched together. Those to open are left out, which keeps MainScreen from the
        // scenes below.
        std::ranges::move(answersTo("wait 1.2"), std::back_inserter(answers));
        if (interstitial) {
            EXPECT_THAT(named(answers, "request"), Contains("showInterstitialAd"));
        } else {
            EXPECT_THAT(named(answers, "request"), Not(Contains("showInterstitialAd")));
        }
        EXPECT_THAT(named(answers, "scene"), ElementsAre("LevelScreen"));
    }
}

TEST_F(Protocol, ShowsTheVolumesThatTheSwitchesAndTheBackgroundSet) {
    const auto volumes = [&] {
        const json stats = answersTo("stats").back();
        return std::pair(stats.at("music_volume"), stats.at("effects_volume"));
    };
    EXPECT_EQ(volumes(), std::pair(json(1), json(1)));
    answersTo("open MainScreen");
    answersTo("tap 59 695");
    EXPECT_EQ(volumes(), std::pair(json(0), json(1)));
    answersTo("tap 59 595");
    EXPECT_EQ(volumes(), std::pair(json(0), json(0)));
    answersTo("wait 0.3");
    answersTo("tap 59 695");
    answersTo("background");
    EXPECT_EQ(volumes(), std::pair(json(0), json(0)));
    answersTo("foreground");
    // Coming back restores each volume as its switch has it: the music, switched on again just
    // before, returns to 1, while the effects stay at 0.
    EXPECT_EQ(volumes(), std::pair(json(1), json(0)));
}

TEST_F(Protocol, NamesTheFileOfAParticleSystem) {
    answersTo("open MainScreen");
    answersTo("tap 302 229");
    answersTo("wait 0.1");
    const json nodes = answersTo("nodes").back().at("nodes");
    std::vector<json> particles;
    for (const json& node : nodes) {
        if (node.at("class") == "ParticleSystem") particles.push_back(node);
    }
    ASSERT_EQ(particles.size(), 1);
    EXPECT_EQ(particles[0].at("particles"), "ToolCompleteParticle.plist");
    EXPECT_FALSE(particles[0].contains("picture"));
}

} // namespace
} // namespace kelmorath
