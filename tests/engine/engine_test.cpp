// The engine's start on a system that gives it fewer threads than it needs.

#include "driver/driver.h"
#include "engine/log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace kelmorath {
namespace {

/// How a launch in a child process ended.
enum Outcome { kStarted = 10, kRefused, kCannotLimit };

struct Launch {
    int status = 0;
    /// Its standard error, and the refusal's text.
    std::string said;
};

/// Launches the game in a child process of a user of its own, who may have that many threads in all. A limit on
/// processes holds only for a user without privileges, and tests may run as root.
Launch launchWithThreads(rlim_t threads) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        const uid_t user = 50'000 + getpid() % 10'000;
        rlimit limit{};
        getrlimit(RLIMIT_NPROC, &limit);
        limit.rlim_cur = threads;
        if (setrlimit(RLIMIT_NPROC, &limit) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(kCannotLimit);
        try {
            const Driver game({});
        } catch (const std::system_error& error) {
            const std::string said = std::string(error.what()) + '\n';
            static_cast<void>(write(ends[1], said.data(), said.size()));
            // Nothing may be left pointing at the driver that is gone.
            logLine("then a line of the game");
            _exit(kRefused);
        }
        _exit(kStarted);
    }
    close(ends[1]);
    Launch launch;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
        launch.said.append(buffer.data(), got);
    close(ends[0]);
    waitpid(child, &launch.status, 0);
    return launch;
}

TEST(TheEngine, ThatCannotStartAThreadSaysWhichAndLeavesNothingOfItBehind) {
    constexpr rlim_t kMostThreads = 64;
    std::set<std::string> refused;
    rlim_t threads = 1;
    for (; threads <= kMostThreads; ++threads) {
        const Launch launch = launchWithThreads(threads);
        ASSERT_TRUE(WIFEXITED(launch.status)) << threads << " threads: " << launch.said;
        ASSERT_NE(WEXITSTATUS(launch.status), kCannotLimit);
        if (WEXITSTATUS(launch.status) == kStarted) break;
        ASSERT_EQ(WEXITSTATUS(launch.status), kRefused) << threads << " threads: " << launch.said;
        EXPECT_THAT(launch.said, testing::HasSubstr(": Resource temporarily unavailable"));
        EXPECT_THAT(launch.said, testing::HasSubstr("\nkelmorath: then a line of the game\n"));
        const auto start = launch.said.find("cannot start ");
        ASSERT_NE(start, std::string::npos) << threads << " threads: " << launch.said;
        refused.insert(launch.said.substr(start, launch.said.find(':', start) - start));
    }
    EXPECT_LE(threads, kMostThreads) << "the game never started";
    EXPECT_THAT(refused, testing::IsSupersetOf({"cannot start a thread to decode pictures and clips",
                                                "cannot start a thread to write the settings",
                                                "cannot start a thread to write pictures"}));
}

TEST(TheEngine, LosesALineThatTheStandardErrorCannotTake) {
    const std::string file = testing::TempDir() + "kelmorath-log";
    const pid_t child = fork();
    if (child == 0) {
        // As the players do, so that the limit fails the write.
        std::signal(SIGXFSZ, SIG_IGN);
        constexpr rlim_t kBytes = 16;
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kBytes;
        const int log = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log < 0 || dup2(log, STDERR_FILENO) < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(kCannotLimit);
        for (int line = 0; line < 3; ++line) logLine("a line longer than the file may be");
        _exit(kStarted);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::remove(file.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kStarted) << status;
}

} // namespace
} // namespace kelmorath
