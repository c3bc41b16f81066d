#include "driver/protocol.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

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

    try {
        kelmorath::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) execute(driver, line, std::cout);
        finish(driver, std::cout);
    } catch (const std::runtime_error& error) {
        std::cerr << "kelmorath-drive: " << error.what() << '\n';
        return 1;
    }
}
