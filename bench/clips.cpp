// What a long clip costs: the step that starts it, in game time as the driver plays it, and the most memory that the
// process then holds. The clips are tones made with ffmpeg, as MP3 files of a minute put end to end.

#include "driver/driver.h"
#include "engine/audio/audio.h"
#include "engine/files/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace kelmorath {
namespace {

using Clock = std::chrono::steady_clock;

/// The most memory that the process has held since `forgetPeak`, in MB.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Minutes of a 400 Hz tone at that rate and number of channels, 8 kbps.
std::string tone(const std::string& name, int minutes, int rate, int channels) {
    const std::string part = writablePath("minute.mp3");
    const std::string command =
        fmt::format("ffmpeg -v error -y -f lavfi -i sine=frequency=400:sample_rate={}:duration=60 -ac {} -b:a 8k '{}'",
                    rate, channels, part);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot run " + command);
    const std::string minute = readFile(part).value();
    const std::string path = writablePath(name);
    std::ofstream file(path, std::ios::binary);
    for (int each = 0; each < minutes; ++each) file << minute;
    return path;
}

void measure(Driver& driver, const std::string& what, const std::string& clip) {
    driver.step();
    const double before = residentMegabytes();
    forgetPeak();
    const auto start = Clock::now();
    audio().playMusic(clip);
    driver.step();
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double peak = peakMegabytes();
    audio().stopMusic();
    const auto heard = std::ranges::find(driver.events.rbegin(), driver.events.rend(), "music", &Driver::Event::kind);
    const Seconds seconds = heard == driver.events.rend() ? -1 : heard->seconds.value_or(-1);
    fmt::print("{:<44} {:>10.1f} ms {:>8.0f} MB {:>8.0f} MB {:>10.1f} s\n", what, milliseconds, before, peak, seconds);
}

} // namespace
} // namespace kelmorath

int main() {
    using namespace kelmorath;
    Driver driver({});
    driver.wait(1);
    const std::string hour = tone("hour.mp3", 60, 24'000, 2);
    const std::string tenMinutes = tone("ten minutes.mp3", 10, 48'000, 2);
    fmt::print("{:<44} {:>13} {:>11} {:>11} {:>12}\n", "", "its step", "resident", "peak", "heard as");
    measure(driver, "an hour at 24 kHz in stereo (23 MB)", hour);
    measure(driver, "ten minutes at 48 kHz in stereo (600 KB)", tenMinutes);
    measure(driver, "the ten minutes again", tenMinutes);
}
