// What a long clip costs: the step that starts it, in game time as the driver plays it, and the most memory that the
// process then holds. The clips are tones made with ffmpeg, as MP3 files of a minute put end to end.

#include "driver/driver.h"
#include "engine/audio/audio.h"
#include "engine/files/assets.h"
#include "engine/files/ranges.h"

#include <AL/al.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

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

/// Minutes of a 400 Hz tone at that rate and number of channels, at 8 kbps: encoded whole, so that the file tells its
/// length, or as a minute put end to end again and again, which tells the length of a minute.
std::string tone(const std::string& name, int minutes, int rate, int channels, bool whole) {
    std::string path = writablePath(name);
    const std::string encoded = whole ? path : writablePath("minute.mp3");
    const std::string command =
        fmt::format("ffmpeg -v error -y -f lavfi -i sine=frequency=400:sample_rate={}:duration={} -ac {} -b:a 8k '{}'",
                    rate, whole ? minutes * 60 : 60, channels, encoded);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot run " + command);
    if (whole) return path;
    const std::string minute = readFile(encoded).value();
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

/// What the frame loop does with a clip that a worker has decoded: its samples copied into a buffer of the mixer.
void handOver(const std::string& what, std::size_t bytes) {
    const std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t), 1);
    const auto start = Clock::now();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(bytes), 48'000);
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    alDeleteBuffers(1, &buffer);
    fmt::print("{:<44} {:>10.1f} ms\n", what, milliseconds);
}

} // namespace
} // namespace kelmorath

int main() {
    using namespace kelmorath;
    Driver driver({});
    driver.wait(1);
    const std::string hour = tone("hour.mp3", 60, 24'000, 2, true);
    const std::string minutes = tone("minutes.mp3", 60, 24'000, 2, false);
    const std::string tenMinutes = tone("ten minutes.mp3", 10, 48'000, 2, false);
    fmt::print("{:<44} {:>13} {:>11} {:>11} {:>12}\n", "", "its step", "resident", "peak", "heard as");
    measure(driver, "an hour at 24 kHz in stereo, encoded whole", hour);
    measure(driver, "the same, as minutes put end to end", minutes);
    measure(driver, "ten minutes at 48 kHz in stereo", tenMinutes);
    measure(driver, "the ten minutes again", tenMinutes);
    handOver("the most that a clip may take, to the mixer", kDecodedClipBytes);
}
