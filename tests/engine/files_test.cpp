/*
 * Plants whole, damaged, oversized and misplaced files in the writable folder, lets the engine use
 * them, and checks what it loads, reports and leaves on disk. The tests on Files pass a name to
 * the engine and then look at the recorded events, where a failed load shows as "missing" and as a
 * log line. The tests on TheStore open a store at one path again and again, and a store has to be
 * gone before the next one can own the folder. Tests that use up handles, refuse system calls or
 * get killed do so in a forked child, which answers through a pipe, a file or its exit status.
 */
#include "driver/driver.h"
#include "driver/temporary_folder.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/files/plist.h"
#include "engine/files/store.h"
#include "engine/render/texture.h"
#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "support/stage_test.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

namespace kelmorath {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The names in a folder.
std::set<std::string> listing(const fs::path& folder) {
    // A folder is listed in no fixed order; the set sorts the names, so that tests can compare
    // them in sequence.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

/// Runs a part of a test in a process of its own, which is killed if it waits for long, and returns the lines that it
/// logged; nothing if it did not end well.
std::optional<std::vector<std::string>> logInChild(StageTest& test, const std::function<void()>& part) {
    constexpr unsigned kSecondsToWait = 10;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        // The signal's default action ends the process, so a part that hangs counts as one that
        // did not end well.
        alarm(kSecondsToWait);
        close(ends[0]);
        // The fork copied the events recorded so far; without this they would be returned as the
        // part's own.
        test.events.clear();
        part();
        std::string lines;
        for (const auto& line : test.namesOf("log")) lines += line + '\n';
        // A write to a pipe may take only some of the bytes, so the rest is offered again until
        // all are gone.
        for (std::size_t done = 0; done < lines.size();) {
            const ssize_t wrote = write(ends[1], lines.data() + done, lines.size() - done);
            if (wrote <= 0) _exit(2);
            done += static_cast<std::size_t>(wrote);
        }
        // Leaves without running destructors or exit handlers, so that the child's copy of the
        // fixture is not taken down as well.
        _exit(0);
    }
    // The parent has to give up its own writing end, or the read below would never see the end of
    // the data.
    close(ends[1]);
    std::string lines;
    std::array<char, 4096> buffer{};
    // Reads to the end before waiting for the child: a pipe holds a limited amount, and a child
    // blocked on a full one would never exit.
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) lines.append(buffer.data(), got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::vector<std::string> log;
    // Each line ends at its newline, so "a\nb\n" gives two lines. A part that logged nothing gives
    // an empty list, which differs from no result.
    for (std::size_t start = 0, end = 0; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
        log.push_back(lines.substr(start, end - start));
    }
    return log;
}

/// Makes every call of this process to those system calls fail with the error, as a kernel that refuses them would.
bool refuseCalls(std::initializer_list<long> calls, int error) {
    // The filter first loads the number of the system call, which the jumps below compare.
    std::vector<sock_filter> program = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (std::size_t left = calls.size(); const long call : calls) {
        // A match jumps over the remaining comparisons and the allowing return. With two calls the
        // first jumps 2 and the second 1, and both land on the last instruction. The distance has
        // to fit in eight bits.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call),
                                   static_cast<std::uint8_t>(left--), 0));
    }
    // Reached when no comparison matched, so it has to stand before the return with the error.
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)));
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
    // Giving up new privileges lets a user without rights install the filter. It cannot be taken
    // off again and holds for the calling thread and those it starts, so call this only in a
    // forked child.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Plants files and uses them as the game would. A test puts a name in mayBeMissing before using it
// when it expects the load to fail.
struct Files : StageTest {
    Files() {
        // What the samples name, beside their copies.
        for (const char* named : {"view-11.atlas.png", "particle-star.png"}) file(named, assets().read(named).value());
    }

    /// Uses a file as the game would, by its extension.
    void use(const std::string& name) {
        // An extension that matches none of the cases below adds nothing, and the step and the
        // draw still run.
        const auto extension = fs::path(name).extension();
        if (extension == ".png" || extension == ".jpg") stage->add<Sprite>(0, name);
        if (extension == ".mp3" || extension == ".m4a") audio().playEffect(name);
        if (extension == ".plist") stage->add<ParticleSystem>(0, name);
        if (extension == ".ttf") stage->add<Label>(0, "text", FontName{name}, 20);
        if (extension == ".json" || extension == ".atlas") {
            // Only one file of the pair is under test; the other is the whole one from the assets,
            // so a failure can come only from the named file.
            const bool json = extension == ".json";
            stage->add<Skeleton>(0, SkeletonData::load(json ? name : "view-11.json", json ? "view-11.atlas" : name))
                ->setAnimation(0, "Phase_29_idle_with_iblink");
        }
        // A step and a draw give work that is put off until then its turn before the nodes go.
        step();
        draw();
        stage->removeAllChildren();
    }

    // Picks the first name in sorted order, so that repeated runs take the same file. If there is
    // none, the text returned names no file, and a test that reads it stops there instead of
    // passing over that kind.
    static std::string anyWith(const std::string& extension) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(assets().searchPath())) {
            if (entry.path().extension() == extension) names.insert(entry.path().filename());
        }
        return names.empty() ? "no " + extension + " in the pack" : *names.begin();
    }

    // One file of each kind that use() knows. Tests that go through the list rely on the whole
    // files loading.
    const std::vector<std::string> samples = {
        "Level.png",    "Common_gameover.jpg", "Baby is born.mp3",           anyWith(".m4a"),
        "view-11.json", "view-11.atlas",       "ToolCompleteParticle.plist", "arialbd_0.ttf"};
};

TEST_F(Files, OneThatIsMissingEmptyOrCutShortIsReportedOnceByName) {
    for (const std::string& sample : samples) {
        const std::string whole = assets().read(sample).value();
        // The whole copy is used first, to show that a copy in the writable folder loads when
        // nothing is wrong with it.
        use(file("whole " + sample, whole));
        // A font's tables come first, and one that keeps them still draws.
        const std::size_t cut = sample.ends_with(".ttf") ? 100 : whole.size() / 2;
        // Four ways to fail: no bytes, the first part of the bytes, text of another format, and no
        // file at all.
        for (const std::string& name : {file("empty " + sample, ""), file("cut " + sample, whole.substr(0, cut)),
                                        file("text " + sample, "[{\"not\": \"it\"}]"), "absent " + sample}) {
            mayBeMissing.insert(name);
            // The second use has to fail quietly: the loss is already reported, and exactly one
            // event is expected for both.
            use(name);
            use(name);
            EXPECT_EQ(timesOf("missing", name).size(), 1) << name;
            EXPECT_TRUE(logged(name)) << name;
        }
    }
}

TEST_F(Files, OneThatCannotBeReadIsReportedWithTheCause) {
    const std::string folder = writablePath("a folder.png");
    fs::create_directory(folder);
    const std::string fifo = writablePath("a fifo.png");
    // Opening a fifo to read normally waits for a writer, so a reader that did not look at the
    // kind of file first would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [name, cause] : {std::pair(writablePath("absent.png"), "no such file"),
                                      {folder, "Is a directory"},
                                      {fifo, "not a regular file"}}) {
        mayBeMissing.insert(name);
        EXPECT_FALSE(assets().read(name)) << name;
        EXPECT_FALSE(assets().isThere(name)) << name;
        // Both read and isThere were asked, yet only one line may name the file.
        EXPECT_THAT(namesOf("log"), testing::Contains(testing::HasSubstr(name)).Times(1)) << name;
        EXPECT_TRUE(logged(fmt::format("cannot load \"{}\": {}", name, cause))) << name;
    }

    // Once handles are free again it is read, and once they are not it is reported again. So is a font of the system.
    const auto systemFont = [](const char* family) { return FontName{.name = family, .system = true}; };
    // Looks for the system's fonts before the fork. The child inherits the result, so that without
    // handles it fails on the font's own file and not on the search.
    ASSERT_GT(stage->add<Label>(0, "x", systemFont("Liberation Sans"), 40)->width(), 0);
    // Runs in a child, since using up the handles would disturb the whole test process. The exit
    // codes 3 and 4 make the result empty, which fails the assertion after it.
    const auto log = logInChild(*this, [&] {
        for (int round = 0; round < 2; ++round) {
            {
                const NoFreeHandles none;
                if (assets().read("Level.png")) _exit(3);
            }
            // This successful read is what makes the next failure count as new, so the same line
            // is expected once for each round.
            if (!assets().read("Level.png")) _exit(4);
        }
        const NoFreeHandles none;
        stage->add<Label>(0, "x", systemFont("Liberation Sans Narrow"), 40)->width();
    });
    ASSERT_TRUE(log);
    const std::string line = "cannot load \"Level.png\": Too many open files";
    // Exactly three lines in this order: one for each round, then the font's.
    EXPECT_THAT(*log, testing::ElementsAre(line, line, "cannot load \"Liberation Sans Narrow\": Too many open files"));
}

/// In a process that has not looked for the system's fonts before, as the fixtures of the others have.
TEST(SystemFonts, AreSaidToBeNoneWhereTheSystemHasNoneAndAreLookedForOnce) {
    const TemporaryFolder folder;
    const std::string config = "fonts.conf";
    // A configuration that names no folder of fonts, so the search succeeds and finds nothing.
    std::ofstream(folder.path() / config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    const fs::path results = folder.path() / "results";
    const pid_t child = fork();
    if (child == 0) {
        // Has to be set before the driver starts, because its first label already looks for fonts.
        setenv("FONTCONFIG_FILE", (folder.path() / config).c_str(), 1);
        Opens opens(folder.path());
        Driver driver({});
        // Counts what the driver's start opened. The loop adds what the labels open, and the sum
        // has to stay 1.
        int loads = opens.of(config);
        // The repeated family and the new one both have to do without another search.
        for (const char* family : {"Liberation Sans", "Liberation Sans", "DejaVu Sans"}) {
            const FontName font{.name = family, .system = true};
            if (director().runningScene()->add<Label>(0, "x", font, 40)->width() != 0) _exit(3);
            loads += opens.of(config);
        }
        {
            // The scope closes the stream and so writes out its buffer; _exit below would lose
            // what is still in it.
            std::ofstream out(results);
            out << loads << '\n';
            for (const auto& event : driver.events) {
                if (event.kind == "log") out << event.name << '\n';
            }
        }
        // Skips the destructors, among them the folder's, which the parent still needs for reading
        // the results.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // If the child left no file, this reads as empty text and the comparison with "1" fails.
    std::istringstream lines(readFile(results).value_or(""));
    std::string loads;
    std::getline(lines, loads);
    EXPECT_EQ(loads, "1") << "the system's fonts are looked for once";
    std::vector<std::string> log;
    for (std::string line; std::getline(lines, line);) log.push_back(line);
    // The first, of the splash screen's label.
    EXPECT_THAT(log, testing::IsSupersetOf({"cannot load \"Arial Rounded MT Bold\": the system has no fonts",
                                            "cannot load \"Liberation Sans\": the system has no fonts",
                                            "cannot load \"DejaVu Sans\": the system has no fonts"}));
}

TEST_F(Files, ScrambledOnesCrashNothing) {
    // The fixed seed gives the same damage in each run, so that a crash can be repeated.
    std::mt19937 chance(1);
    for (const std::string& sample : samples) {
        const std::string whole = assets().read(sample).value();
        for (int round = 0; round < 20; ++round) {
            std::string bytes = whole;
            // Round 0 overwrites one byte and round 19 overwrites twenty. Positions may repeat,
            // and a new byte may equal the old one.
            for (int i = 0; i <= round; ++i) bytes[chance() % bytes.size()] = static_cast<char>(chance());
            use(file(fmt::format("{} {}", round, sample), bytes));
        }
    }
    // Which of these files still load depends on where the bytes fell, so the reports are dropped
    // unchecked.
    events.clear();
}

TEST_F(Files, APropertyListCutInATagIsDamagedAndReadNoFurther) {
    const std::string whole = "<plist><dict><key>rate</key><integer>1</integer></dict></plist>";
    int count = 0;
    // The last two cuts fall inside tags: 15 characters end in "<k" of the first key's tag, and 33
    // end in "<inte".
    for (const std::string& bytes : std::initializer_list<std::string>{"<", "<<", "</", "<dict", "<!--",
                                                                       whole.substr(0, 15), whole.substr(0, 33)}) {
        const std::string name = file(fmt::format("cut {}.plist", ++count), bytes);
        mayBeMissing.insert(name);
        // A load hands back an object even for a damaged file, and that object tests as false.
        EXPECT_FALSE(*Plist::load(name)) << bytes;
        EXPECT_EQ(timesOf("missing", name).size(), 1) << bytes;
    }
}

TEST_F(Files, OnesNestedDeeperThanAHundredAreReportedOnceByName) {
    // A member of the root, nested in arrays, which no reader looks at.
    const auto nested = [](const std::string& sample, int arrays) {
        // Puts the deep value into an otherwise whole file, so that its depth is the only thing
        // that can make it damaged.
        std::string bytes = assets().read(sample).value();
        if (sample.ends_with(".plist")) {
            std::string deep = "<key>deep</key>";
            for (int i = 0; i < arrays; ++i) deep += "<array>";
            for (int i = 0; i < arrays; ++i) deep += "</array>";
            const std::string root = "<dict>";
            // Goes right behind the root's opening tag, where a key is due, so the dictionary
            // keeps its turns of key and value.
            return bytes.insert(bytes.find(root) + root.size(), deep);
        }
        // Goes right behind the opening brace. The comma at the end joins it to the members that
        // follow.
        return bytes.insert(1, "\"deep\": " + std::string(arrays, '[') + std::string(arrays, ']') + ", ");
    };
    for (const std::string sample : {"view-11.json", "view-11.atlas", "ToolCompleteParticle.plist"}) {
        // The root counts as a level: 99 arrays make 100 levels and still load, while 100 arrays
        // make 101 and do not. With 100'000, a reader that calls itself for each level could run
        // out of stack.
        for (const auto& [arrays, damaged] : {std::pair(99, false), {100, true}, {100'000, true}}) {
            const std::string name = file(fmt::format("{} deep {}", arrays, sample), nested(sample, arrays));
            if (damaged) mayBeMissing.insert(name);
            use(name);
            use(name);
            EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << name;
        }
    }
}

TEST_F(Files, OnesLargerThanTheirKindMayBeAreReportedOnceByNameAndNotRead) {
    for (const std::string& sample : samples) {
        // The content at the front is whole, so only the size can give the file away.
        const std::string name = file("huge " + sample, assets().read(sample).value());
        // Sparse: a terabyte that costs nothing.
        fs::resize_file(name, std::uintmax_t{1} << 40);
        mayBeMissing.insert(name);
        use(name);
        use(name);
        EXPECT_EQ(timesOf("missing", name).size(), 1) << name;
        // The line has to name the size as the cause. A reader that took in the terabyte first
        // would hardly get this far.
        EXPECT_TRUE(logged(fmt::format("cannot load \"{}\": larger than", name))) << name;
    }
}

TEST_F(Files, ANameOfAnotherFileThatReachesOutOfItsFolderMakesItsFileDamagedAndOpensNothing) {
    // Pictures that a name reaching out of its folder would load.
    fs::create_directories(writablePath("outside"));
    const std::string outside = picture("outside/red.png", {8, 8}, kRed);
    // A file of the same name also lies beside the naming file, so a name cut down to its last
    // part, or at a NUL, would find a picture and wrongly succeed.
    picture("red.png", {8, 8}, kRed);
    // Watches the outer folder from here on, after its picture was written, so that only opens by
    // the engine are seen. Without blocking, a read of an empty queue returns at once.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, writablePath("outside").c_str(), IN_OPEN | IN_ACCESS), 0);

    // The length is given so that the NUL stays in the string. Code that treats it as a C string
    // would see "red.png", which exists.
    const std::string withNul("red.png\0", 8);
    // Each pair holds the name as written in the file and as the log shows it; they differ only
    // for the NUL, which is shown as a question mark.
    const std::vector<std::pair<std::string, std::string>> names = {
        {outside, outside},
        {"../../../../../.." + outside, "../../../../../.." + outside},
        {"outside/red.png", "outside/red.png"},
        {"outside\\red.png", "outside\\red.png"},
        {"..", ".."},
        {".", "."},
        {withNul, "red.png?"}};
    // Each name is tried through an atlas and, where XML can hold it, through a particle system,
    // since both formats name a picture.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& [name, shown] = names[i];
        std::vector<std::string> naming = {
            file(fmt::format("{}.atlas", i), json{{"image", name}, {"regions", json::object()}}.dump())};
        // XML holds no NUL.
        if (name != withNul) {
            naming.push_back(
                file(fmt::format("{}.plist", i), "<plist><dict><key>texture</key><string>" + name + R"(</string>
                                  <key>duration</key><real>-1</real><key>rate</key><integer>60</integer>
                                  <key>life</key><real>1</real></dict></plist>)"));
        }
        for (const std::string& file : naming) {
            mayBeMissing.insert(file);
            use(file);
            use(file);
            EXPECT_EQ(timesOf("missing", file).size(), 1) << file;
            EXPECT_TRUE(logged(fmt::format("cannot load \"{}\": \"{}\" names no file in its own folder", file, shown)))
                << file;
        }
    }
    // Room for an event and the name of the file in it.
    std::array<char, sizeof(inotify_event) + NAME_MAX + 1> seen{};
    // No event is waiting, so the read fails, and EAGAIN tells an empty queue from another error.
    // This catches an open even if the engine then refused the picture.
    EXPECT_EQ(read(watch, seen.data(), seen.size()), -1) << "a file outside was opened";
    EXPECT_EQ(errno, EAGAIN);
    close(watch);
}

TEST_F(Files, AFontThatWasMissingLoadsOnceItIsThere) {
    const FontName late{writablePath("late.ttf")};
    mayBeMissing = {late.name};
    // A label whose font cannot be loaded still exists, with no width.
    EXPECT_EQ(stage->add<Label>(0, "text", late, 20)->width(), 0);
    file("late.ttf", assets().read("arialbd_0.ttf").value());
    // The earlier failure must not be remembered against the name once the file is there.
    EXPECT_GT(stage->add<Label>(0, "text", late, 20)->width(), 0);
}

TEST_F(Files, ADamagedFontIsReadAgainOnlyOnceItMayHaveChanged) {
    const std::string name = "late.ttf";
    const FontName font{writablePath(name)};
    Opens opens(writableFolder());
    // Makes ten labels and adds up how often the font's file was opened for them. The count is
    // taken after each label and covers what came since the last one.
    const auto reads = [&] {
        int times = 0;
        for (int i = 0; i < 10; ++i) {
            stage->add<Label>(0, "text", font, 20);
            times += opens.of(name);
        }
        return times;
    };
    mayBeMissing = {font.name};
    file(name, "not a font");
    // The first label finds the damage; the other nine must not open the unchanged file again.
    EXPECT_EQ(reads(), 1);
    file(name, assets().read("arialbd_0.ttf").value());
    // The new content calls for one more read, which then serves all ten labels.
    EXPECT_EQ(reads(), 1);
    EXPECT_GT(stage->add<Label>(0, "text", font, 20)->width(), 0);
}

TEST_F(Files, ADamagedSkeletonIsReadAgainOnlyOnceItMayHaveChanged) {
    const std::string arm = skeleton("arm");
    Opens opens(writableFolder());
    mayBeMissing = {arm + ".json", arm + ".atlas"};
    // Damages one file of the pair at a time and restores it before the turn of the other.
    for (const std::string& damaged : mayBeMissing) {
        const std::string name = fs::path(damaged).filename();
        const std::string whole = readFile(damaged).value();
        const auto reads = [&](bool loads) {
            int times = 0;
            for (int i = 0; i < 10; ++i) {
                // A failed load still hands back a skeleton, one without bones, so the bones tell
                // whether it loaded.
                EXPECT_EQ(SkeletonData::load(arm + ".json", arm + ".atlas")->bones.empty(), !loads) << name;
                times += opens.of(name);
            }
            return times;
        };
        file(name, "{");
        // Drops the opens counted so far, such as the one by readFile above, so that reads()
        // counts only the loads.
        opens.of(name);
        EXPECT_EQ(reads(false), 1) << name;
        // Ten failed loads give one report, because the damage is remembered along with the state
        // of the file.
        EXPECT_EQ(timesOf("missing", damaged).size(), 1) << name;
        file(name, whole);
        opens.of(name);
        EXPECT_EQ(reads(true), 1) << name;
    }
}

TEST_F(Files, WhatIsKeptOfParsedFilesHoldsNoMoreThanItsBound) {
    constexpr std::uintmax_t kMost = kMegabyte;
    // A cache of the test's own with a small bound, so that nothing the engine keeps takes part.
    ParsedPropertyLists lists{kMost};
    int made = 0;
    // A file of a few bytes that parses to values holding a share of the bound.
    const auto load = [&](const std::string& name, double share) {
        // The function runs only when the cache holds nothing usable for the file, so counting its
        // runs counts the parsings.
        return lists.load({writablePath(name)}, [&] {
            ++made;
            auto values = std::make_shared<Plist>();
            // Fills the list with enough empty values to take up the given share: 0.4 of the bound
            // in bytes, divided by the size of one value.
            values->items.resize(static_cast<std::size_t>(share * kMost / sizeof(Plist)));
            return std::shared_ptr<const Plist>(values);
        });
    };
    for (const char* name : {"a.plist", "b.plist", "c.plist", "huge.plist"}) file(name, "<plist/>");

    // Weak pointers, so that the test keeps nothing alive itself; what has not expired is held by
    // the cache.
    std::vector<std::weak_ptr<const Plist>> kept;
    // Three shares of 0.4 make 1.2 and pass the bound, so one has to go; the remaining two make
    // 0.8.
    for (const char* name : {"a.plist", "b.plist", "c.plist"}) kept.emplace_back(load(name, 0.4));
    EXPECT_TRUE(kept[0].expired()) << "used longest ago";
    EXPECT_FALSE(kept[1].expired() || kept[2].expired());
    // This one is still kept, so the count of parsings stays at 3.
    load("c.plist", 0.4);
    EXPECT_EQ(made, 3);

    // Twice the bound can never be kept. It must not push out the smaller ones either, which the
    // next check shows.
    const std::weak_ptr<const Plist> huge = load("huge.plist", 2);
    EXPECT_TRUE(huge.expired()) << "alone more than the bound";
    EXPECT_FALSE(kept[2].expired());
    // Not having been kept, it is parsed again: three small ones and twice the huge one make 5.
    load("huge.plist", 2);
    EXPECT_EQ(made, 5);
}

TEST_F(Files, ASkeletonWhosePictureIsMissingIsReadOnceAndIsWholeOnceThePictureIsBack) {
    const std::string arm = skeleton("arm");
    const std::string image = arm + ".png";
    const std::string json = fs::path(arm + ".json").filename();
    mayBeMissing = {image};
    // Renaming takes the picture away and later brings back the same file, while the skeleton and
    // the atlas stay untouched.
    fs::rename(image, image + ".away");
    Opens opens(writableFolder());
    const auto load = [&] { return SkeletonData::load(arm + ".json", arm + ".atlas"); };
    int reads = 0;
    for (int i = 0; i < 10; ++i) {
        // The skeleton is loaded without its picture and marked as such, not refused as a whole.
        EXPECT_TRUE(load()->imageMissing);
        reads += opens.of(json);
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(timesOf("missing", image).size(), 1);
    fs::rename(image + ".away", image);
    // The mark must not stick: the first load after the picture's return has to notice it.
    const auto whole = load();
    EXPECT_FALSE(whole->imageMissing);
    // The region of 16 by 16 in its picture of 40 by 20.
    EXPECT_EQ(whole->pictures.at(0).part.size, Vec2(0.4, 0.8));
    // Once whole, the same object is handed out again.
    EXPECT_EQ(load(), whole);
}

TEST_F(Files, AnAtlasWithoutAnImageAndASkeletonWithoutBonesAreReported) {
    const std::string arm = skeleton("arm");
    // Both files are well-formed JSON, so it is what they lack that has to be noticed, not a
    // parsing error.
    const std::string atlas = file("blank.atlas", R"({"image": "", "regions": {"red": [2, 2, 16, 16]}})");
    const std::string json = file("boneless.json", R"({"bones": []})");
    mayBeMissing = {atlas, json};
    // Each faulty file is paired with a whole partner, and the report has to name the faulty one
    // alone.
    stage->add<Skeleton>(0, SkeletonData::load(arm + ".json", atlas));
    stage->add<Skeleton>(0, SkeletonData::load(json, arm + ".atlas"));
    draw();
    EXPECT_THAT(namesOf("missing"), testing::ElementsAre(atlas, json));
}

/// A JPEG of one row of blocks of 8 by 8 pixels, from pixels of that format.
std::string jpeg(const std::vector<std::uint8_t>& pixels, TJPF format) {
    const int channels = tjPixelSize[format];
    // There are 8 rows, so the width follows from the number of bytes: 64 grey bytes give 8
    // pixels, and 1536 bytes of four channels give 48.
    const int width = static_cast<int>(pixels.size()) / channels / 8;
    const std::unique_ptr<void, decltype(&tjDestroy)> compressor(tjInitCompress(), &tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // The highest quality and no subsampling of colour keep each block close to its input and free
    // of its neighbours' colours.
    const bool made = tjCompress2(compressor.get(), pixels.data(), width, 0, 8, format, &bytes, &size,
                                  format == TJPF_GRAY ? TJSAMP_GRAY : TJSAMP_444, 100, 0) == 0;
    EXPECT_TRUE(made) << tjGetErrorStr2(compressor.get());
    // Copies the bytes before they are freed, since the library allocated them and its own
    // function has to release them.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    tjFree(bytes);
    return file;
}

/// Blocks of those inks, stored inverted as Adobe's files store them.
std::string inks(const std::vector<std::array<std::uint8_t, 4>>& blocks) {
    std::vector<std::uint8_t> pixels;
    // Pixels go row by row, so each of the 8 rows passes through all blocks and repeats each one's
    // inks for 8 columns.
    for (int row = 0; row < 8; ++row) {
        for (const auto& block : blocks) {
            for (int column = 0; column < 8; ++column) {
                for (const std::uint8_t ink : block) pixels.push_back(255 - ink);
            }
        }
    }
    return jpeg(pixels, TJPF_CMYK);
}

TEST_F(Files, AJpegOfInksIsSeenAsOnWhitePaper) {
    // Each colour is what the ink and the black leave of white. For the inks 0, 128, 255 and 64,
    // black leaves 191; the channels are then 191, 127 * 191 / 255 = 95, and 0.
    const std::vector<std::pair<std::array<std::uint8_t, 4>, Color>> cases = {
        {{0, 0, 0, 0}, kWhite},   {{255, 0, 0, 0}, {0, 255, 255, 255}},   {{0, 255, 255, 0}, kRed},
        {{0, 0, 0, 255}, kBlack}, {{0, 0, 0, 128}, {127, 127, 127, 255}}, {{0, 128, 255, 64}, {191, 95, 0, 255}},
    };
    std::vector<std::array<std::uint8_t, 4>> blocks;
    for (const auto& [ink, colour] : cases) blocks.push_back(ink);
    const std::string name = file("inks.jpg", inks(blocks));
    use(name);
    const Image image = Image::decode(readFile(name).value()).value();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Takes the middle of the block, as far as possible from its neighbours.
        const Color seen = image.at(static_cast<int>(8 * i + 4), 4);
        const Color expected = cases[i].second;
        for (const auto& [channel, wanted] :
             {std::pair(seen.r, expected.r), {seen.g, expected.g}, {seen.b, expected.b}}) {
            // JPEG loses a little even at the highest quality, hence the tolerance.
            EXPECT_NEAR(channel, wanted, 4) << "block " << i;
        }
        EXPECT_EQ(seen.a, 255);
    }
}

TEST_F(Files, AJpegInAColourSpaceThatCannotBeReadSaysWhichItIs) {
    using namespace std::string_literals;
    // A grey picture's frame header, to claim more channels in its place.
    const std::string grey = "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s;
    for (const int channels : {2, 5}) {
        std::string frame = grey;
        // The low byte of the segment's length, which is 8 bytes and 3 for each channel: 11 for
        // the grey original, 14 for two channels and 23 for five.
        frame[3] = static_cast<char>(8 + 3 * channels);
        // The header's count of channels, which has to agree with the entries added below.
        frame[9] = static_cast<char>(channels);
        // The entry of channel 1 is already in the header, so this adds the others: a number, the
        // sampling factors and the table.
        for (char channel = 2; channel <= channels; ++channel) frame += {channel, '\x11', '\x00'};
        std::string bytes = jpeg(std::vector<std::uint8_t>(64, 128), TJPF_GRAY);
        // The replacement relies on the encoder writing exactly this header; if it did not, the
        // test stops here.
        ASSERT_NE(bytes.find(grey), std::string::npos);
        const std::string name =
            file(fmt::format("{} channels.jpg", channels), bytes.replace(bytes.find(grey), grey.size(), frame));
        mayBeMissing.insert(name);
        use(name);
        EXPECT_EQ(timesOf("missing", name).size(), 1) << channels;
        EXPECT_TRUE(logged(fmt::format("\"{}\": a JPEG picture in a colour space of {} channels", name, channels)))
            << channels;
    }
}

TEST_F(Files, APictureWithASideLongerThanAPictureMayHaveIsReportedAsTooLarge) {
    constexpr int kLongest = kLongestPictureSide;
    // A side of exactly the limit still has to load; one pixel more, across or down, must not.
    Image(kLongest, 1).savePng(writablePath("widest.png"), Image::Alpha::Keep);
    Image(kLongest + 1, 1).savePng(writablePath("too wide.png"), Image::Alpha::Keep);
    Image(1, kLongest + 1).savePng(writablePath("too tall.png"), Image::Alpha::Keep);
    // A grey JPEG of blocks of 8 by 8.
    file("too wide.jpg", jpeg(std::vector<std::uint8_t>(std::size_t{kLongest + 8} * 8, 128), TJPF_GRAY));
    for (const auto& [name, damaged] : {std::pair(writablePath("widest.png"), false),
                                        {writablePath("too wide.png"), true},
                                        {writablePath("too tall.png"), true},
                                        {writablePath("too wide.jpg"), true}}) {
        if (damaged) mayBeMissing.insert(name);
        use(name);
        EXPECT_EQ(timesOf("missing", name).size(), damaged ? 1 : 0) << name;
        // The comparison works both ways: the picture at the limit must not leave this line in the
        // log.
        EXPECT_EQ(logged(fmt::format("\"{}\": larger than {} pixels on a side", name, kLongest)), damaged) << name;
    }
}

TEST_F(Files, APictureSavedOffTheFrameIsReadBackNewAndHeardOfAtTheNextStep) {
    // A folder that stands where the picture should go makes the write fail.
    std::filesystem::create_directory(writablePath("a folder.png"));
    for (const auto& [name, saved] : {std::pair("fresh.png", true), {"old.png", true}, {"a folder.png", false}}) {
        file("old.png", "old");
        const std::string path = writablePath(name);
        std::optional<bool> heard;
        // Asks for a first picture of another size under the same name, so that the checks below
        // show that the later save wins.
        Image(512, 512).savePngLater(path, Image::Alpha::Keep, [&](bool outcome) { heard = outcome; });
        Image picture(600, 400);
        std::ranges::fill(picture.pixels, kRed);
        std::move(picture).savePngLater(path, Image::Alpha::Keep, [&](bool outcome) { heard = outcome; });
        if (saved) {
            // The last pixel shows that the whole second picture is there: this corner lies
            // outside the first one, and the red comes only from the second.
            EXPECT_EQ(Image::decode(readFile(path).value())->at(599, 399), kRed) << name;
            EXPECT_EQ(stage->add<Sprite>(0, path)->size(), Vec2(600, 400)) << name;
        }
        // The save may be done by now, but its outcome and any failure have to wait for the next
        // step.
        EXPECT_FALSE(heard.has_value()) << name;
        EXPECT_FALSE(logged("cannot write")) << name;
        step();
        // Two saves were asked for, and both callbacks write to the same variable with the same
        // outcome.
        EXPECT_EQ(heard, saved) << name;
        EXPECT_EQ(logged(fmt::format("cannot write \"{}\"", path)), !saved) << name;
    }
}

TEST_F(Files, APictureBeingWrittenIsReadAsItsFileWillBeAndAFailedOneAsTheDiskHasIt) {
    Image picture(5, 1);
    // Mixes full, partial, nearly no and no alpha, since colours may be rounded on their way
    // through a PNG. The picture in waiting has to show the same rounding, not the original
    // values.
    picture.pixels = {{200, 100, 50, 255}, {100, 60, 3, 128}, {1, 2, 3, 7}, {250, 0, 1, 254}, {0, 0, 0, 0}};
    for (const Image::Alpha alpha : {Image::Alpha::Keep, Image::Alpha::Drop}) {
        const std::string path = writablePath("picture.png");
        ASSERT_TRUE(picture.savePng(path, alpha));
        const SavedPicture saving{std::make_shared<const Image>(picture), alpha};
        EXPECT_EQ(saving.readBack().pixels, Image::decode(readFile(path).value())->pixels);
        // The bytes have to match too, since readFile may be asked for the file before it is on
        // the disk.
        EXPECT_EQ(saving.png(), readFile(path));
    }

    // The writer is still busy with a large picture when the folder's write is asked for.
    keepThePictureWriterBusy();
    const std::string blocked = writablePath("a folder.png");
    std::filesystem::create_directory(blocked);
    mayBeMissing.insert(blocked);
    const SavedPicture asked = Image(600, 400).savePngLater(blocked, Image::Alpha::Keep);
    // The folder can never take the picture, but until the failure is known the name stands for
    // the picture being saved.
    EXPECT_EQ(stage->add<Sprite>(0, blocked)->size(), Vec2(600, 400));
    EXPECT_EQ(Image::measure(readFile(blocked).value_or("")), glm::ivec2(600, 400));
    step();
    // Clears the cache so that the next sprite has to load by name again instead of sharing the
    // texture made above.
    textures().clear();
    // The failed save no longer stands in for the file, and the disk holds only a folder under
    // that name.
    EXPECT_EQ(stage->add<Sprite>(0, blocked)->size(), Vec2(0, 0));
    EXPECT_FALSE(readFile(blocked));
    // The picture that the save was given still shows.
    EXPECT_EQ(stage->add<Sprite>(0, std::make_shared<Texture>(asked, blocked))->size(), Vec2(600, 400));
}

TEST_F(Files, TheExistsTestIsSilent) {
    EXPECT_TRUE(assets().exists("Level.png"));
    // The first differs from the real name only in case; the other two name no file at all.
    for (const char* name : {"level.png", "", "."}) EXPECT_FALSE(assets().exists(name));
    EXPECT_THAT(events, testing::IsEmpty());
}

// The value is kept as text and never turned into a number, so leading zeros, fractions and values
// past 64 bits survive. Only the white space around it is dropped.
TEST_F(Files, AnIntegerOfAPropertyListReadsAsTheFileWritesIt) {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"<integer>5</integer>", "5"},
        {"<integer>-5</integer>", "-5"},
        {"<integer>9223372036854775807</integer>", "9223372036854775807"},
        {"<integer>9223372036854775808</integer>", "9223372036854775808"},
        {"<integer>18446744073709551615</integer>", "18446744073709551615"},
        {"<integer>99999999999999999999</integer>", "99999999999999999999"},
        {"<integer>-9223372036854775808</integer>", "-9223372036854775808"},
        {"<integer>-9223372036854775809</integer>", "-9223372036854775809"},
        {"<integer>-99999999999999999999</integer>", "-99999999999999999999"},
        {"<integer>010</integer>", "010"},
        {"<integer>1.5</integer>", "1.5"},
        {"<integer>\n\t 7 \n</integer>", "7"},
        {"<integer/>", ""},
        {"<integer></integer>", ""},
        {"<string><![CDATA[<integer>5</integer>]]></string>", "<integer>5</integer>"},
    };
    // Of a repeated key, the last one counts.
    std::string xml = "<plist><dict><key>again</key><integer>1</integer><key>again</key><integer>3</integer>";
    // Puts all values into one file under their position as key, so that the loop below finds each
    // by the same count.
    for (std::size_t i = 0; const auto& [value, text] : values) xml += fmt::format("<key>{}</key>{}", i++, value);
    const Plist& plist = *Plist::load(file("integers.plist", xml + "</dict></plist>"));
    for (std::size_t i = 0; const auto& [value, text] : values) {
        EXPECT_EQ(plist[std::to_string(i++)].text, text) << value;
    }
    EXPECT_EQ(plist["again"].text, "3");
}

// A key has to be followed by a value, and a value in a dictionary needs a key before it. A last
// key without a value is dropped without damage, and a repeated key keeps its first place but
// takes the last value.
TEST_F(Files, ADictionaryOfAPropertyListHoldsKeysAndValuesByTurns) {
    // What each reads as: its keys and values in order, or nothing where the file is damaged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<dict><key>b</key><string>1</string><key>a</key><dict/></dict>", "b=1 a= "},
        {"<dict><key>a</key><string>1</string><key>b</key><true/><key>a</key><string>3</string></dict>", "a=3 b=1 "},
        {"<dict><key></key><string>1</string><key>last</key></dict>", "=1 "},
        {"<array><key>a</key><dict><key>x</key><integer>7</integer></dict></array>", "=a = "},
        {"<dict><string>x</string></dict>", "damaged"},
        {"<dict><key>a</key><key>b</key><string>x</string></dict>", "damaged"},
        {"<dict><key>a</key><string>1</string><string>2</string></dict>", "damaged"},
        {"<dict><key/><string>1</string></dict>", "damaged"},
    };
    for (std::size_t i = 0; const auto& [xml, read] : cases) {
        const std::string name = file(fmt::format("{}.plist", i++), "<plist>" + xml + "</plist>");
        if (read == "damaged") mayBeMissing.insert(name);
        const Plist& plist = *Plist::load(name);
        std::string shown = plist ? "" : "damaged";
        // An item that holds other items has no text of its own, so a nested dictionary shows as
        // nothing behind the equals sign.
        for (const Plist& item : plist.items) shown += item.key + "=" + item.text + " ";
        EXPECT_EQ(shown, read) << xml;
        // The items of an array have no keys, so looking them up by key would mean nothing.
        if (!xml.starts_with("<dict>")) continue;
        // Compares addresses: a lookup has to lead to the item in the list itself, not to a copy
        // or an item of the same value.
        for (const Plist& item : plist.items) EXPECT_EQ(&plist[item.key], &item) << xml << item.key;
        EXPECT_FALSE(plist["absent"]) << xml;
    }
    // The fourth case, whose array holds a key as plain text first and then the dictionary.
    EXPECT_EQ((*Plist::load(writablePath("3.plist"))).at(1)["x"].text, "7");
}

TEST_F(Files, AWholeFileGoesWhereALinkPointsAndNeverOverAnythingButAFile) {
    const fs::path out = writablePath("out");
    fs::create_directories(out / "a folder");
    ASSERT_EQ(mkfifo((out / "a fifo").c_str(), 0600), 0);
    // Binding a local socket to a path creates a file of the socket kind there.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socketPath = out / "a socket";
    // The field for the path is short and of fixed size, and the copy below needs room for the
    // closing zero too.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    file("out/old", "old");
    // Permissions unlike those a new file would usually get, to show that a replaced file keeps
    // its own.
    fs::permissions(out / "old", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A chain of two links, one relative and one absolute, that ends at "old", and one link whose
    // target does not exist yet.
    fs::create_symlink("chain", out / "link");
    fs::create_symlink(out / "old", out / "chain");
    fs::create_symlink("missing", out / "dangling");
    // A link planted where the draft of "old" is made first.
    file("out/victim", "victim");
    // The draft's name is that of the file with the process's number. A draft opened through a
    // link planted there would overwrite "victim".
    const std::string planted = fmt::format("old.new-{}", getpid());
    fs::create_symlink("victim", out / planted);

    // Writes each name as the content, so that the checks show which write reached which file.
    // This function returns something that tests as true when it fails, unlike replaceFile below.
    for (const char* name : {"fresh", "link", "dangling"}) {
        EXPECT_FALSE(writeWholeFile(out / name, name)) << name;
    }
    EXPECT_EQ(readFile(out / "fresh"), "fresh");
    // The write to "link" passed through "chain" and reached the file at the end.
    EXPECT_EQ(readFile(out / "old"), "link");
    EXPECT_EQ(fs::status(out / "old").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(readFile(out / "missing"), "dangling");
    EXPECT_EQ(readFile(out / "victim"), "victim");
    for (const std::string link : {"link", "chain", "dangling", planted.c_str()}) {
        EXPECT_TRUE(fs::is_symlink(out / link)) << link;
    }

    // Putting a draft in the place of these would destroy something that is not a file, so the
    // write has to refuse and leave them in place.
    for (const auto& [name, type] : {std::pair("a folder", fs::file_type::directory),
                                     {"a fifo", fs::file_type::fifo},
                                     {"a socket", fs::file_type::socket}}) {
        EXPECT_TRUE(writeWholeFile(out / name, "bytes")) << name;
        EXPECT_FALSE(replaceFile(out / name, "bytes")) << name;
        EXPECT_TRUE(logged(fmt::format("cannot write \"{}\"", (out / name).string()))) << name;
        EXPECT_EQ(fs::symlink_status(out / name).type(), type) << name;
    }
    close(listener);
    // No draft may be left anywhere, neither in the folder that was named as target nor beside the
    // files.
    EXPECT_THAT(listing(out / "a folder"), testing::IsEmpty());
    EXPECT_THAT(listing(out), testing::UnorderedElementsAre("a folder", "a fifo", "a socket", "old", "link", "chain",
                                                            "dangling", "missing", "fresh", "victim", planted));
}

// Gives the tests one store file, in a folder that does not exist at first. A store that goes away
// finishes its writing, so a temporary one is enough to change the file.
struct TheStore : StageTest {
    const fs::path path = writablePath("store/values.json");

    int linesStartingWith(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(namesOf("log"), [&](const auto& line) { return line.starts_with(start); }));
    }
    /// The drafts of writes beside the file.
    int drafts() const {
        // A draft bears the file's name with ".new" and more behind it; the prefix also finds
        // those of other processes.
        return static_cast<int>(std::ranges::count_if(
            listing(path.parent_path()), [](const auto& name) { return name.starts_with("values.json.new"); }));
    }
};

TEST_F(TheStore, KeepsEveryTypeUnderOddKeys) {
    Store written(path);
    written.set("a b.atlas", true);
    written.set("1000", std::string("x \"y\""));
    written.set("", -7);
    written.set("ratio", 1.F);
    // A set returns before its value is in the file, and this store is still alive when the next
    // one reads.
    written.waitUntilWritten();

    const Store read(path);
    EXPECT_TRUE(read.getBool("a b.atlas"));
    EXPECT_EQ(read.getString("1000"), "x \"y\"");
    EXPECT_EQ(read.getInt(""), -7);
    EXPECT_EQ(read.getFloat("ratio"), 1);
    // A value asked for as another type gives the default and is not converted.
    EXPECT_EQ(read.getInt("1000"), 0);
}

TEST_F(TheStore, SetsEachDamagedFileAside) {
    Store(path).set("key", 1);
    // The first is cut in the middle of a key, the second is valid JSON whose root is no object.
    // The second copy has to take a new number, as the first is still there.
    for (const auto& [damage, aside] :
         {std::pair("{\"before\": 1, \"key\": 1, \"cu", ".damaged"), {"[1]", ".damaged-2"}}) {
        file("store/values.json", damage);
        {
            Store damaged(path);
            // This key stands whole before the cut, yet nothing may be taken from a file that is
            // damaged further on.
            EXPECT_EQ(damaged.getInt("before"), 0) << "a damaged file loads nothing";
            damaged.set("key", 2);
        }
        // The copy holds the damaged bytes exactly as they were.
        EXPECT_EQ(readFile(path.string() + aside), damage);
        EXPECT_TRUE(logged(path.string() + aside));
        EXPECT_EQ(Store(path).getInt("key"), 2);
    }
}

TEST_F(TheStore, LeavesAFileThatCannotBeReadAsItIsAndSavesNothingOverIt) {
    const std::string held = "{\"key\": 1}";
    // One obstacle: how to put it at the path, what the log has to say of it, and whether the
    // store finds free handles.
    struct Case {
        const char* what;
        std::function<void()> plant;
        const char* cause;
        bool handles = true;
    };
    const std::vector<Case> cases = {
        {"a fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a folder", [&] { fs::create_directory(path); }, "Is a directory"},
        {"a file, while no more can be opened", [&] { file("store/values.json", held); }, "Too many open files", false},
    };
    // The sanitizers need a free handle to check a virtual call the first time that they meet its class: so here.
    Store(writablePath("elsewhere/values.json")).set("key", 1);
    for (const Case& each : cases) {
        const auto& [what, plant, cause, handles] = each;
        // Starts each case from an empty folder, with no lock file or obstacle of the case before.
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        plant();
        const fs::file_type type = fs::symlink_status(path).type();
        const auto log = logInChild(*this, [&] {
            // Declared before the store and so destroyed after it: even the store's last write
            // finds no free handle.
            std::optional<NoFreeHandles> none;
            if (!each.handles) none.emplace();
            Store store(path);
            store.set("key", 2);
            store.waitUntilWritten();
            // Play goes on with what is set.
            if (store.getInt("key") != 2) _exit(3);
        });
        ASSERT_TRUE(log) << what;
        // A single line has to hold both the path and the cause; the failed start must not be
        // followed by complaints about saving.
        EXPECT_THAT(*log, testing::ElementsAre(testing::AllOf(testing::HasSubstr(fmt::format("\"{}\"", path.string())),
                                                              testing::HasSubstr(cause))))
            << what;
        EXPECT_EQ(fs::symlink_status(path).type(), type) << what;
        // The lock file may be there or not, but no draft and no copy set aside.
        EXPECT_THAT(listing(path.parent_path()), testing::IsSubsetOf({"values.json", "values.json.lock"})) << what;
        if (type == fs::file_type::regular) {
            // With handles free again, the file is unharmed and loads as before.
            EXPECT_EQ(readFile(path), held) << what;
            EXPECT_EQ(Store(path).getInt("key"), 1) << what;
        }
    }
}

TEST_F(TheStore, KeepsOnlyTheNewestDamagedFilesThatItSetAside) {
    constexpr int kKept = static_cast<int>(kDamagedCopiesKept);
    // Three more starts than copies are kept, so that the oldest have to go.
    constexpr int kStarts = kKept + 3;
    fs::create_directories(path.parent_path());
    // What an earlier game left, far along.
    file("store/values.json.damaged-40", "[0]");
    for (int start = 1; start <= kStarts; ++start) {
        file("store/values.json", fmt::format("[{}]", start));
        // Opening the store is enough to set the damaged file aside.
        static_cast<void>(Store(path));
    }
    std::set<std::string> kept;
    for (const auto& name : listing(path.parent_path())) {
        // The content tells which start a copy came from. A copy that cannot be read puts its name
        // in the set, which then fails the comparison.
        if (name.starts_with("values.json.damaged")) kept.insert(readFile(path.parent_path() / name).value_or(name));
    }
    std::set<std::string> newest;
    // Begins at kStarts - kKept + 1, which is 4: the first three copies and the planted one are
    // gone.
    for (int start = kStarts - kKept + 1; start <= kStarts; ++start) {
        newest.insert(fmt::format("[{}]", start));
    }
    EXPECT_EQ(kept, newest);
    // Counting goes on from 40, so the first start takes 41 and the last takes 40 + kStarts.
    EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", path.string(), 40 + kStarts)), fmt::format("[{}]", kStarts))
        << "the newest takes the number after the last";
}

TEST_F(TheStore, KeepsTheNewestDamagedFilesPastTheHighestNumberToo) {
    constexpr int kKept = static_cast<int>(kDamagedCopiesKept);
    constexpr int kStarts = kKept + 3;
    // One start has no higher number left to take, the other is one step before that. Adding one
    // to the highest would overflow, and sorting by number alone would take the new copies for the
    // oldest.
    for (const int planted : {INT_MAX, INT_MAX - 1}) {
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        file(fmt::format("store/values.json.damaged-{}", planted), "[0]");
        for (int start = 1; start <= kStarts; ++start) {
            file("store/values.json", fmt::format("[{}]", start));
            static_cast<void>(Store(path));
        }
        std::set<std::string> kept;
        for (const auto& name : listing(path.parent_path())) {
            if (name.starts_with("values.json.damaged"))
                kept.insert(readFile(path.parent_path() / name).value_or(name));
        }
        std::set<std::string> newest;
        for (int start = kStarts - kKept + 1; start <= kStarts; ++start) newest.insert(fmt::format("[{}]", start));
        // The contents have to be those of the last starts, although their numbers are now lower
        // than the planted one.
        EXPECT_EQ(kept, newest) << planted;
        // Past the highest, the copies took the lowest numbers, from the planted one on.
        EXPECT_EQ(readFile(fmt::format("{}.damaged-{}", path.string(), kStarts + 1)), fmt::format("[{}]", kStarts))
            << planted;
    }
}

TEST_F(TheStore, SetsAsideAFileLargerThanTheStoreMayBe) {
    Store(path).set("key", 1);
    constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
    // Leaves the valid content at the front and fills the rest with zeros that take no room on the
    // disk.
    fs::resize_file(path, kTerabyte);
    {
        Store store(path);
        EXPECT_EQ(store.getInt("key"), 0);
        store.set("key", 2);
    }
    // The file was set aside whole, with its full size, and not cut.
    EXPECT_EQ(fs::file_size(path.string() + ".damaged"), kTerabyte);
    EXPECT_TRUE(logged(path.string() + ".damaged"));
    EXPECT_EQ(Store(path).getInt("key"), 2);
}

TEST_F(TheStore, LoadsEachKeyThatItCanHoldAndKeepsTheFileThatHeldOthers) {
    // The keys name the values, which the file holds in this order.
    const std::vector<std::pair<std::string, StoreValue>> held = {
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},         {"3.4e38", 3.4e38F}, {"-3.4e38", -3.4e38F},
        {"1e-40", 1e-40F},       {"-1.5e-45", -1.5e-45F},          {"0.0", 0.F},        {"-0.25", -0.25F},
        {"true", true},          {"\"\\u00e9 \\\"\"", "\u00e9 \""}};
    // None of these fits the store: numbers too large for an int or a float, numbers so small that
    // a float would make them zero, and kinds of value that it does not have. In contrast,
    // -1.5e-45 above still rounds to the smallest float.
    const std::vector<std::string> lost = {"1e300",
                                           "-1e300",
                                           "1e400",
                                           "3.5e38",
                                           "1e-300",
                                           "-1e-46",
                                           "9999999999",
                                           "2147483648",
                                           "-2147483649",
                                           "18446744073709551615",
                                           "-184467440737095516150",
                                           "null",
                                           "[1, 2]",
                                           "{\"inner\": 1}"};
    std::string original = "{";
    // Mixes both kinds, so that a refused value stands before and after accepted ones and must not
    // end the reading.
    for (std::size_t i = 0; i < held.size() || i < lost.size(); ++i) {
        if (i < lost.size()) original += fmt::format("\n {}: {},", json(lost[i]).dump(), lost[i]);
        if (i < held.size()) original += fmt::format("\n {}: {},", json(held[i].first).dump(), held[i].first);
    }
    // Replaces the comma behind the last member, which JSON does not allow.
    original.back() = '\n';
    original += "}";
    fs::create_directories(path.parent_path());
    file("store/values.json", original);

    // Picks the getter by the type that the value should have, so a number that was loaded as
    // another type fails.
    const auto expectHeld = [&](const Store& store) {
        for (const auto& [key, value] : held) {
            std::visit(
                [&](const auto& expected) {
                    using T = std::decay_t<decltype(expected)>;
                    if constexpr (std::is_same_v<T, bool>) {
                        EXPECT_EQ(store.getBool(key), expected) << key;
                    }
                    if constexpr (std::is_same_v<T, int>) {
                        EXPECT_EQ(store.getInt(key), expected) << key;
                    }
                    if constexpr (std::is_same_v<T, float>) {
                        // The default of 7 is none of the expected values, so a lost key cannot
                        // pass for the stored 0.0.
                        EXPECT_EQ(store.getFloat(key, 7), expected) << key;
                    }
                    if constexpr (std::is_same_v<T, std::string>) {
                        EXPECT_EQ(store.getString(key), expected) << key;
                    }
                },
                value);
        }
    };
    {
        Store store(path);
        expectHeld(store);
        for (const std::string& text : lost) {
            // The default comes back, which shows that the value was not clamped to the largest
            // float or rounded to zero.
            EXPECT_EQ(store.getFloat(text, 7), 7) << text;
            EXPECT_EQ(store.getInt(text), 0) << text;
            EXPECT_TRUE(logged(fmt::format("\"{}\"", text))) << text;
        }
        // Reading alone must not touch the file, even though some of its values were refused.
        EXPECT_EQ(readFile(path), original) << "nothing is written before a change";
        store.set("added", 1);
    }
    // The first change would drop the refused values for good, so the original is kept beside the
    // new file.
    EXPECT_EQ(readFile(path.string() + ".damaged"), original);
    EXPECT_TRUE(logged(path.string() + ".damaged"));
    std::set<std::string> written;
    const json rewritten = json::parse(readFile(path).value());
    for (const auto& [key, value] : rewritten.items()) written.insert(key);
    std::set<std::string> expected = {"added"};
    for (const auto& entry : held) expected.insert(entry.first);
    // The new file holds what could be loaded and the added key, and none of the refused ones.
    EXPECT_EQ(written, expected);

    events.clear();
    const Store again(path);
    expectHeld(again);
    EXPECT_EQ(again.getInt("added"), 1);
    // The rewritten file has nothing left to refuse, so a second start logs nothing and sets
    // nothing aside.
    EXPECT_THAT(namesOf("log"), testing::IsEmpty());
    EXPECT_THAT(listing(path.parent_path()),
                testing::UnorderedElementsAre("values.json", "values.json.damaged", "values.json.lock"));
}

TEST_F(TheStore, KeepsOutOfTheFileAValueThatWouldNotReadBackTheSame) {
    // JSON has no infinity and no NaN, and its text has to be valid UTF-8, which neither the lone
    // byte FF nor the cut sequence in the last key is.
    const std::vector<std::pair<std::string, StoreValue>> unsaved = {{"ratio", std::numeric_limits<float>::infinity()},
                                                                     {"nan", std::numeric_limits<float>::quiet_NaN()},
                                                                     {"bytes", std::string("a\xff")},
                                                                     {"a\xc3", 1}};
    {
        Store store(path);
        // A value that can be saved comes first, to show what the file keeps when a later one
        // cannot.
        store.set("ratio", 2.F);
        for (const auto& [key, value] : unsaved) store.set(key, value);
        for (const auto& [key, value] : unsaved) EXPECT_TRUE(logged(fmt::format("\"{}\"", key))) << key;
        EXPECT_EQ(store.getString("bytes"), "a\xff") << "play goes on with what was set";
        EXPECT_EQ(store.getInt("a\xc3"), 1);
    }
    events.clear();
    const Store read(path);
    // The file still has the last value that could be saved, not the default.
    EXPECT_EQ(read.getFloat("ratio"), 2);
    EXPECT_EQ(read.getFloat("nan", 7), 7);
    EXPECT_EQ(read.getString("bytes"), "");
    EXPECT_EQ(read.getInt("a\xc3"), 0);
    EXPECT_THAT(namesOf("log"), testing::IsEmpty());
    // Leaving values out is no damage, so no copy is set aside.
    EXPECT_THAT(listing(path.parent_path()), testing::ElementsAre("values.json", "values.json.lock"));
}

TEST_F(TheStore, WritesThroughALinkAndKeepsIt) {
    fs::create_directories(writablePath("store/real"));
    // The target is relative to the link's own folder, so it leads to "store/real/values.json".
    fs::create_symlink("real/values.json", path);
    Store(path).set("key", 1);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(Store(path).getInt("key"), 1);

    file("store/real/values.json", "[1]");
    Store(path).set("key", 2);
    EXPECT_TRUE(fs::is_symlink(path));
    // The damaged copy goes beside the real file, while the lock stays beside the link, as the
    // listings below show.
    EXPECT_EQ(readFile(writablePath("store/real/values.json.damaged")), "[1]");
    EXPECT_EQ(Store(path).getInt("key"), 2);
    EXPECT_THAT(listing(writablePath("store")),
                testing::UnorderedElementsAre("values.json", "values.json.lock", "real"));
    EXPECT_THAT(listing(writablePath("store/real")),
                testing::UnorderedElementsAre("values.json", "values.json.damaged"));
}

TEST_F(TheStore, ReportsAFolderThatCannotBeWrittenOnceAndGoesOn) {
    // A plain file takes the folder's name, so the folder cannot be made and each write fails.
    file("store", "a file where the folder should be");
    Store store(path);
    for (int value = 1; value <= 3; ++value) store.set("key", value);
    store.waitUntilWritten();
    EXPECT_FALSE(logged("cannot write")) << "the frame loop reports it";
    step();
    // Three changes failed, but the cause is reported once.
    EXPECT_EQ(linesStartingWith("cannot write"), 1);
    EXPECT_TRUE(logged("cannot write \"" + path.string()));
    EXPECT_EQ(store.getInt("key"), 3);

    fs::remove(writablePath("store"));
    fs::create_directory(writablePath("store"));
    // Changes another key on purpose: a write covers all values, so "key" reaches the disk along
    // with it.
    store.set("other", 4);
    store.waitUntilWritten();
    EXPECT_EQ(Store(path).getInt("key"), 3) << "what could not be saved is saved at the next change";
}

TEST_F(TheStore, LosesNothingWhenTheProcessIsKilledWhileWriting) {
    Store(path).set("kept", true);
    std::mt19937 chance(1);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // Writes without end until it is killed; clearing the events each time keeps their
            // list from growing.
            for (Store store(path);; events.clear()) store.set("count", store.getInt("count") + 1);
        }
        // Waits between 2 and 10 milliseconds, so that the kill falls at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + chance() % 8000));
        // This signal cannot be caught, so the child gets no chance to tidy up or finish.
        kill(writer, SIGKILL);
        // The writer has to be gone before the next store opens, or that one would find the folder
        // taken.
        waitpid(writer, nullptr, 0);
        EXPECT_LE(drafts(), 1) << round;
        // Replacing the file by a finished draft leaves either the old content or the new one, so
        // the first key is there in each round.
        ASSERT_TRUE(Store(path).getBool("kept"));
        EXPECT_EQ(drafts(), 0) << "a start removes the draft of a game that was killed, in round " << round;
    }
    // No start may have found a file written in part.
    EXPECT_FALSE(logged("damaged"));
}

TEST_F(TheStore, BelongsToOneGameAtATime) {
    {
        Store owner(path);
        // Opened while the first is still alive, so it does not get the folder; it reads and plays
        // but never writes.
        Store second(path);
        EXPECT_TRUE(logged(fmt::format("\"{}\" belongs to another game", path.parent_path().string())));
        owner.set("language", 3);
        owner.waitUntilWritten();
        second.set("flag", true);
        second.waitUntilWritten();
        EXPECT_TRUE(second.getBool("flag")) << "the second plays on";
    }
    {
        const Store after(path);
        EXPECT_EQ(after.getInt("language"), 3) << "the owner's change survives";
        // Both stores are gone by now, so a late write by the second on its way out would show
        // here too.
        EXPECT_FALSE(after.getBool("flag")) << "the second saves nothing";
    }
    // Once the owner is gone, as when a host makes a new engine, the next store owns the folder.
    events.clear();
    // Each temporary store gives up the folder at the end of its statement, so the next line can
    // take it.
    Store(path).set("flag", true);
    EXPECT_TRUE(Store(path).getBool("flag"));
    EXPECT_FALSE(logged("another game"));
}

TEST_F(TheStore, SavesAsItCanWhereTheLockFileIsNoFileAndWaitsForNothing) {
    const fs::path lock = path.string() + ".lock";
    // Three things that cannot serve as the lock. The link leads nowhere, and following it would
    // create a file; opening the fifo could wait forever.
    const std::vector<std::pair<std::string, std::function<void()>>> planted = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a link", [&] { fs::create_symlink("elsewhere", lock); }},
        {"a fifo", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& [what, plant] : planted) {
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        plant();
        const fs::file_type type = fs::symlink_status(lock).type();
        // The child is killed if it waits too long, so a result at all shows that the store did
        // not hang on the lock.
        ASSERT_TRUE(logInChild(*this, [&] { Store(path).set("key", 1); })) << what;
        EXPECT_EQ(json::parse(readFile(path).value_or("{}")).value("key", 0), 1) << what;
        // The obstacle is still what it was: neither removed nor replaced by a lock file.
        EXPECT_EQ(fs::symlink_status(lock).type(), type) << what;
    }
}

TEST_F(TheStore, LogsARefusedValueUnderItsOwnKey) {
    fs::create_directories(path.parent_path());
    // The number inside the array is refusable too, but the line has to speak of the array, which
    // is the value under the key.
    for (const auto& [text, line] :
         {std::pair("{\"\": 1e400}", "holds 1e400 under \"\","), {"{\"\": [1e400]}", "holds an array under \"\","}}) {
        // Both lines concern the same empty key, so those of the first case must not be left over.
        events.clear();
        file("store/values.json", text);
        static_cast<void>(Store(path));
        EXPECT_TRUE(logged(line)) << text;
    }
}

TEST_F(TheStore, KeepsTheOriginalAsACopyWhereTheFileSystemHasNoHardLinks) {
    // The null makes the store keep the original at the first change, which is the step that would
    // use a hard link.
    const std::string original = "{\"held\": 1, \"lost\": null}";
    fs::create_directories(path.parent_path());
    file("store/values.json", original);
    const pid_t game = fork();
    if (game == 0) {
        // Every hard link fails, as on a file system that has none.
        if (!refuseCalls({SYS_link, SYS_linkat}, EPERM) || link(path.c_str(), (path.string() + ".link").c_str()) == 0) {
            // Tries a link of its own first: if that works, the refusal is not in force and the
            // test would prove nothing.
            _exit(2);
        }
        // The store is gone at the end of this line and has finished writing; _exit below would
        // not wait for it.
        Store(path).set("added", 1);
        _exit(0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The copy has to be complete, since the file itself is replaced by one without the refused
    // value.
    EXPECT_EQ(readFile(path.string() + ".damaged"), original);
    const Store after(path);
    EXPECT_EQ(after.getInt("held"), 1);
    EXPECT_EQ(after.getInt("added"), 1);
}

TEST_F(TheStore, SaysWhyItsFolderCouldNotBeMade) {
    // As for a user who may not write where the folder would go.
    const auto log = logInChild(*this, [&] {
        // Refusing the calls works for root as well, whom missing permissions would not stop.
        if (!refuseCalls({SYS_mkdir, SYS_mkdirat}, EACCES)) _exit(3);
        Store(path).set("key", 1);
    });
    ASSERT_TRUE(log);
    // The whole line is compared, so the cause has to be that of making the folder and not of a
    // later step that failed because of it.
    EXPECT_THAT(*log, testing::ElementsAre(fmt::format(
                          "cannot write \"{}\": Permission denied; play goes on without saving", path.string())));
}

TEST_F(TheStore, ReportsTheLastFailureAsItIsTakenDownAndOnlyThen) {
    file("store", "a file where the folder should be");
    // The store is gone before any step could report its failure, so it has to do so itself on its
    // way out.
    Store(path).set("key", 1);
    EXPECT_EQ(linesStartingWith("cannot write \"" + path.string()), 1);
    // The step must not report the same failure a second time.
    step();
    EXPECT_EQ(linesStartingWith("cannot write"), 1) << "the frame loop prints no line of a store that is gone";
}

} // namespace
} // namespace kelmorath
