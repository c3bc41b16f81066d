#include "engine/files/assets.h"
#include "engine/files/store.h"
#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "support/stage_test.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace kelmorath {
namespace {

namespace fs = std::filesystem;

struct Files : StageTest {
    /// Uses a file as the game would, by its extension.
    void use(const std::string& name) {
        const auto extension = fs::path(name).extension();
        if (extension == ".png" || extension == ".jpg") stage->add<Sprite>(0, name);
        if (extension == ".mp3" || extension == ".m4a") audio().playEffect(name);
        if (extension == ".plist") stage->add<ParticleSystem>(0, name);
        if (extension == ".ttf") stage->add<Label>(0, "text", FontName{name}, 20);
        if (extension == ".json" || extension == ".atlas") {
            const bool json = extension == ".json";
            stage->add<Skeleton>(0, SkeletonData::load(json ? name : "view-11.json", json ? "view-11.atlas" : name))
                ->setAnimation(0, "Phase_29_idle_with_iblink");
        }
        step();
        draw();
        stage->removeAllChildren();
    }

    static std::string anyWith(const std::string& extension) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(assets().searchPath())) {
            if (entry.path().extension() == extension) names.insert(entry.path().filename());
        }
        return names.empty() ? "no " + extension + " in the pack" : *names.begin();
    }

    const std::vector<std::string> samples = {
        "Level.png",    "Common_gameover.jpg", "Baby is born.mp3",           anyWith(".m4a"),
        "view-11.json", "view-11.atlas",       "ToolCompleteParticle.plist", "arialbd_0.ttf"};
};

TEST_F(Files, OneThatIsMissingEmptyOrCutShortIsReportedOnceByName) {
    for (const std::string& sample : samples) {
        const std::string whole = assets().read(sample).value();
        use(file("whole " + sample, whole));
        // A font's tables come first, and one that keeps them still draws.
        const std::size_t cut = sample.ends_with(".ttf") ? 100 : whole.size() / 2;
        for (const std::string& name : {file("empty " + sample, ""), file("cut " + sample, whole.substr(0, cut)),
                                        file("text " + sample, "[{\"not\": \"it\"}]"), "absent " + sample}) {
            mayBeMissing.insert(name);
            use(name);
            use(name);
            EXPECT_EQ(timesOf("missing", name).size(), 1) << name;
            EXPECT_TRUE(logged(name)) << name;
        }
    }
}

TEST_F(Files, ScrambledOnesCrashNothing) {
    std::mt19937 chance(1);
    for (const std::string& sample : samples) {
        const std::string whole = assets().read(sample).value();
        for (int round = 0; round < 20; ++round) {
            std::string bytes = whole;
            for (int i = 0; i <= round; ++i) bytes[chance() % bytes.size()] = static_cast<char>(chance());
            use(file(fmt::format("{} {}", round, sample), bytes));
        }
    }
    events.clear();
}

TEST_F(Files, OnesNestedDeeperThanAHundredAreReportedOnceByName) {
    // A member of the root, nested in arrays, which no reader looks at.
    const auto nested = [](const std::string& sample, int arrays) {
        std::string bytes = assets().read(sample).value();
        if (sample.ends_with(".plist")) {
            std::string deep = "<key>deep</key>";
            for (int i = 0; i < arrays; ++i) deep += "<array>";
            for (int i = 0; i < arrays; ++i) deep += "</array>";
            const std::string root = "<dict>";
            return bytes.insert(bytes.find(root) + root.size(), deep);
        }
        return bytes.insert(1, "\"deep\": " + std::string(arrays, '[') + std::string(arrays, ']') + ", ");
    };
    for (const std::string sample : {"view-11.json", "view-11.atlas", "ToolCompleteParticle.plist"}) {
        for (const auto& [arrays, damaged] : {std::pair(99, false), {100, true}, {100'000, true}}) {
            const std::string name = file(fmt::format("{} deep {}", arrays, sample), nested(sample, arrays));
            if (damaged) mayBeMissing.insert(name);
            use(name);
            use(name);
            EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << name;
        }
    }
}

TEST_F(Files, AFontThatWasMissingLoadsOnceItIsThere) {
    const FontName late{writablePath("late.ttf")};
    mayBeMissing = {late.name};
    EXPECT_EQ(stage->add<Label>(0, "text", late, 20)->width(), 0);
    file("late.ttf", assets().read("arialbd_0.ttf").value());
    EXPECT_GT(stage->add<Label>(0, "text", late, 20)->width(), 0);
}

TEST_F(Files, AnAtlasWithoutAnImageAndASkeletonWithoutBonesAreReported) {
    const std::string arm = skeleton("arm");
    const std::string atlas = file("blank.atlas", R"({"image": "", "regions": {"red": [2, 2, 16, 16]}})");
    const std::string json = file("boneless.json", R"({"bones": []})");
    mayBeMissing = {atlas, json};
    stage->add<Skeleton>(0, SkeletonData::load(arm + ".json", atlas));
    stage->add<Skeleton>(0, SkeletonData::load(json, arm + ".atlas"));
    draw();
    EXPECT_THAT(namesOf("missing"), testing::ElementsAre(atlas, json));
}

TEST_F(Files, TheExistsTestIsSilent) {
    EXPECT_TRUE(assets().exists("Level.png"));
    for (const char* name : {"level.png", "", "."}) EXPECT_FALSE(assets().exists(name));
    EXPECT_THAT(events, testing::IsEmpty());
}

struct TheStore : StageTest {
    const fs::path path = writablePath("store/values.json");
};

TEST_F(TheStore, KeepsEveryTypeUnderOddKeys) {
    Store written(path);
    written.set("a b.atlas", true);
    written.set("1000", std::string("x \"y\""));
    written.set("", -7);
    written.set("ratio", 1.F);

    const Store read(path);
    EXPECT_TRUE(read.getBool("a b.atlas"));
    EXPECT_EQ(read.getString("1000"), "x \"y\"");
    EXPECT_EQ(read.getInt(""), -7);
    EXPECT_EQ(read.getFloat("ratio"), 1);
    EXPECT_EQ(read.getInt("1000"), 0);
}

TEST_F(TheStore, SetsEachDamagedFileAside) {
    Store(path).set("key", 1);
    for (const auto& [damage, aside] : {std::pair("{\"key\": 1, \"cu", ".damaged"), {"[1]", ".damaged-2"}}) {
        file("store/values.json", damage);
        Store(path).set("key", 2);
        EXPECT_EQ(readFile(path.string() + aside), damage);
        EXPECT_TRUE(logged(path.string() + aside));
        EXPECT_EQ(Store(path).getInt("key"), 2);
    }
}

TEST_F(TheStore, ReportsAFolderThatCannotBeWrittenOnceAndGoesOn) {
    file("store", "a file where the folder should be");
    Store store(path);
    for (int value = 1; value <= 3; ++value) store.set("key", value);
    EXPECT_EQ(std::ranges::count_if(namesOf("log"), [](const auto& line) { return line.starts_with("cannot write"); }),
              1);
    EXPECT_TRUE(logged("cannot write \"" + path.string()));
    EXPECT_EQ(store.getInt("key"), 3);

    fs::remove(writablePath("store"));
    fs::create_directory(writablePath("store"));
    store.set("other", 4);
    EXPECT_EQ(Store(path).getInt("key"), 3) << "what could not be saved is saved at the next change";
}

TEST_F(TheStore, LosesNothingWhenTheProcessIsKilledWhileWriting) {
    Store(path).set("kept", true);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (Store store(path);; events.clear()) store.set("count", store.getInt("count") + 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 137 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(Store(path).getBool("kept"));
    }
    EXPECT_FALSE(logged("damaged"));
}

} // namespace
} // namespace kelmorath
