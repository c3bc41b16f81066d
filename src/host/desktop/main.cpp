#include "engine/locale.h"
#include "engine/log.h"
#include "host/desktop/player.h"
#include "host/pack.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <new>

namespace {

std::filesystem::path userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "kelmorath";
    return std::filesystem::path(home ? home : ".") / ".local/share/kelmorath";
}

} // namespace

int main(int argc, char** argv) {
    using namespace kelmorath;
    // Past a limit on file size a write fails with its own error, which the game logs and plays on from.
    std::signal(SIGXFSZ, SIG_IGN);
    // A log reader that has gone costs its lines, not the game.
    std::signal(SIGPIPE, SIG_IGN);

    std::string assets = builtPack();
    std::string data = userDataFolder();
    bool fullscreen = false;
    CLI::App command("Kelmorath, a story game about a father and his son.", "kelmorath");
    command.footer("The mouse or a touch screen is the finger, Escape the back key, Left and Right the tilt.");
    command.add_option("--assets", assets, "An asset pack: its folder Qev, or the one that holds it")->type_name("DIR");
    command.add_option("--data", data, "Where settings and pictures are saved")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_flag("--fullscreen", fullscreen, "Fill the screen");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("kelmorath: {} (try --help)\n", error.what());
    });
    CLI11_PARSE(command, argc, argv);

    try {
        // As under any host: whatever locale the process has, the game runs in the C locale.
        const CLocale cLocale;
        mountPack(assets);
        Player(data, fullscreen).run();
    } catch (const std::runtime_error& error) {
        logLine("{}", error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        logLine("not enough memory");
        return 1;
    }
}
