// The game under a host that has set the process's locale from its environment, as a JVM's launcher does.

#include "driver/protocol.h"
#include "engine/audio/audio.h"
#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/files/store.h"
#include "engine/scene/particle_system.h"
#include "support/stage_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <sstream>

namespace kelmorath {
namespace {

namespace fs = std::filesystem;

/// Made by the build in a folder of its own, which the tests find through LOCPATH.
constexpr const char* kDecimalComma = "de_DE.UTF-8";

/// The process's locale, set as a host sets it for the length of a test.
class HostLocale {
public:
    explicit HostLocale(const char* name)
        : set_(setenv("LOCPATH", KELMORATH_LOCALES, 1) == 0 && std::setlocale(LC_ALL, name) != nullptr) {}
    ~HostLocale() { std::setlocale(LC_ALL, "C"); }
    HostLocale(const HostLocale&) = delete;

    bool set() const { return set_; }

private:
    bool set_;
};

/// What a driver answers to the script, and how many particles each system has alive at each `nodes`.
std::string gameOf(const std::vector<std::string>& script) {
    Driver driver({.seed = 7});
    std::ostringstream game;
    for (const std::string& line : script) {
        execute(driver, line, game);
        if (line != "nodes") continue;
        game << "particles";
        for (const Node* node : allNodes()) {
            if (const auto* particles = dynamic_cast<const ParticleSystem*>(node))
                game << ' ' << particles->particleCount();
        }
        game << "\nmix";
        for (const float sample : audio().lastMix()) game << ' ' << sample;
        game << '\n';
    }
    return game.str();
}

/// The same in a fresh process of the C locale, which no cache of this one can share in.
std::string gameInAFreshProcess(const std::vector<std::string>& script) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string game = gameOf(script);
        const bool written = write(ends[1], game.data(), game.size()) == static_cast<ssize_t>(game.size());
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    std::string game;
    char buffer[1 << 16];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;) game.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? game : "the reference failed";
}

TEST(UnderADecimalComma, TheSameSeedGivesTheSameGameAsUnderC) {
    // The penalty kick's physics and particles, and WriteReview's glitter.
    const std::vector<std::string> script = {
        "open Football", "wait 1", "drag 512 165 512 485", "wait 2", "nodes", "open WriteReview", "wait 2", "nodes"};
    // A setting of the mixer's own that it reads as a number, by the locale of the thread that opens it.
    const TemporaryFolder settings;
    writeWholeFile(settings.path() / "alsoft.conf", "volume-adjust = -6.5\n");
    setenv("ALSOFT_CONF", (settings.path() / "alsoft.conf").c_str(), 1);
    const std::string reference = gameInAFreshProcess(script);

    const HostLocale host(kDecimalComma);
    ASSERT_TRUE(host.set()) << "no " << kDecimalComma << " under LOCPATH";
    const std::string played = gameOf(script);
    const auto parting = std::ranges::mismatch(reference, played).in1 - reference.begin();
    const auto around = [&](const std::string& game) { return game.substr(std::max<long>(parting - 200, 0), 300); };
    EXPECT_TRUE(played == reference) << "they part after \"" << around(reference) << "\"\nas \"" << around(played)
                                     << '"';
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the host's own locale is as it set it";
}

TEST(UnderADecimalComma, TheStoreKeepsItsNumbers) {
    const HostLocale host(kDecimalComma);
    ASSERT_TRUE(host.set()) << "no " << kDecimalComma << " under LOCPATH";
    const TemporaryFolder data;
    const fs::path file = data.path() / "settings.json";
    writeWholeFile(file, R"({"Volume": 0.25})");

    // The first start writes the game's own floats and one of the test's, which the second reads back.
    for (const bool first : {true, false}) {
        Driver game({.data = data.path()});
        EXPECT_EQ(store().getFloat("Volume"), 0.25F);
        if (first) store().set("Pitch", 0.5F);
        EXPECT_EQ(store().getFloat("Pitch"), 0.5F);
        for (const auto& event : game.events) EXPECT_THAT(event.name, testing::Not(testing::HasSubstr(file.string())));
    }
    EXPECT_THAT(readFile(file).value_or(""), testing::HasSubstr("\"Volume\": 0.25"));
    for (const auto& entry : fs::directory_iterator(data.path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the host's own locale is as it set it";
}

/// The readers called on a thread that no call from a host has put in the C locale, as a test calls them.
using ReadersUnderADecimalComma = StageTest;

TEST_F(ReadersUnderADecimalComma, TakeEachRealAsTheFileWritesIt) {
    const std::string list = file("reals.plist", "<plist><dict><key>scale</key><real>0.8</real>"
                                                 "<key>tiny</key><real>-2.5e-3</real></dict></plist>");
    fs::create_directory(writablePath("store"));
    const fs::path settings = file("store/values.json", R"({"Volume": 0.25, "Ratio": 1.0})");
    const HostLocale host(kDecimalComma);
    ASSERT_TRUE(host.set()) << "no " << kDecimalComma << " under LOCPATH";

    const Plist& plist = *Plist::load(list);
    EXPECT_EQ(plist["scale"].text, "0.8");
    EXPECT_EQ(plist["tiny"].text, "-0.0025");
    const Store read(settings);
    EXPECT_EQ(read.getFloat("Volume"), 0.25F);
    EXPECT_EQ(read.getFloat("Ratio"), 1.F);
    EXPECT_THAT(namesOf("log"), testing::IsEmpty());
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the host's own locale is as it set it";
}

} // namespace
} // namespace kelmorath
