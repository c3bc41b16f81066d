#include "driver/protocol.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "navigation/globals.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <sstream>

namespace kelmorath {
namespace {

using nlohmann::json;
using testing::Contains;

struct Protocol : GameTest {
    std::vector<json> answersTo(const std::string& line) {
        std::stringstream out;
        execute(*this, line, out);
        std::vector<json> answers;
        for (std::string answer; std::getline(out, answer);) answers.push_back(json::parse(answer));
        return answers;
    }
};

TEST_F(Protocol, AnswersWithEventsAndThenAClosingLine) {
    const auto answers = answersTo("wait 3.5");
    EXPECT_EQ(answers.back(), R"({"done": "wait", "t": 3.5, "scene": "MainScreen"})"_json);
    EXPECT_THAT(answers, Contains(R"({"t": 0.0, "event": "store", "name": "SpineIndex", "value": 1})"_json));
    EXPECT_THAT(answers, Contains(R"({"t": 1.0, "event": "scene", "name": "MainScreen"})"_json));
    EXPECT_THAT(answers,
                Contains(R"({"t": 2.0, "event": "music", "name": "MAIN SCREEN MUSIC.mp3", "loop": true})"_json));
    EXPECT_THAT(answersTo("back"), Contains(R"({"t": 3.5, "event": "request", "name": "getInstance"})"_json));

    // Down, three moves and up.
    answersTo("stats");
    answersTo("drag 600 10 625 10");
    EXPECT_EQ(answersTo("stats").back().at("frames"), 5);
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
    ASSERT_EQ(mkfifo((shots / "a fifo").c_str(), 0600), 0);
    replaceFile(shots / "old.png", "old");
    fs::create_symlink("old.png", shots / "link.png");

    for (const char* name : {"new.png", "old.png", "link.png"}) {
        EXPECT_FALSE(answersTo("shot " + (shots / name).string()).back().contains("error")) << name;
        EXPECT_EQ(Image::measure(readFile(shots / name).value()), glm::ivec2(1280, 768)) << name;
    }
    EXPECT_TRUE(fs::is_symlink(shots / "link.png"));
    for (const auto& [name, type] :
         {std::pair("a folder", fs::file_type::directory), {"a fifo", fs::file_type::fifo}}) {
        EXPECT_TRUE(answersTo("shot " + (shots / name).string()).back().contains("error")) << name;
        EXPECT_EQ(fs::symlink_status(shots / name).type(), type) << name;
    }
    EXPECT_TRUE(fs::is_empty(shots / "a folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(shots), {}), 5) << "no draft is left";
}

TEST_F(Protocol, ABadCommandChangesNothing) {
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "down 1 1 x", "drag 1 1",
                             "drag 1 1 2", "back 1", "open Nowhere", "open MainScreen SAFAlevel=9 Nothing=1",
                             "open MainScreen SAFAlevel", "shot /no/such/folder.png"}) {
        const json closing = answersTo(line).back();
        EXPECT_TRUE(closing.contains("error")) << line;
        EXPECT_EQ(closing.at("t"), 0);
        EXPECT_EQ(closing.at("scene"), "SplashScreen");
    }
    EXPECT_EQ(SAFAlevel, 2);
}

} // namespace
} // namespace kelmorath
