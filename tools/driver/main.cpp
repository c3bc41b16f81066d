#include "driver/protocol.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <new>

namespace {

/// Answers that cannot be written are a failed run, whoever reads the script's end.
int answersLost(int error) {
    std::cerr << "kelmorath-drive: cannot write its answers: " << std::strerror(error) << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Past a limit on file size a write fails with its own error, which the game logs and plays on from.
    std::signal(SIGXFSZ, SIG_IGN);
    kelmorath::Driver::Options options;
    CLI::App command("Plays Kelmorath without a window, by the script on the standard input (docs/driver.md).");
    command.add_option("--seed", options.seed, "Of the game's random numbers");
    command.add_option("--data", options.data, "The writable folder (default: a fresh temporary one)");
    command.add_option("--assets", options.assets, "The asset pack to mount");
    command.add_flag("--draw", options.draw, "Draw every frame");
    CLI11_PARSE(command, argc, argv);
    // Else the first file that the game opens would take its place, and the answers would be written into that.
    if (fcntl(STDOUT_FILENO, F_GETFD) < 0) return answersLost(errno);

    try {
        kelmorath::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            execute(driver, line, std::cout);
            if (!std::cout) return answersLost(errno);
        }
        finish(driver, std::cout);
        if (!std::cout) return answersLost(errno);
    } catch (const std::runtime_error& error) {
        std::cerr << "kelmorath-drive: " << error.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "kelmorath-drive: not enough memory\n";
        return 1;
    }
}
