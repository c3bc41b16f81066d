/*
 * Runs the game inside the calling process and lets a caller act as its player. The constructor
 * brings up the GL surface, the pack and the engine, in that order, and then launches the app.
 * Game time passes only in `step`, which waits, touches and the back key go through; opening a
 * scene, tilting and going to the background take no time. The driver is also the engine's host,
 * so what the game asks for or reports comes back as entries in `events`, stamped with game time.
 */
#include "driver/driver.h"

#include "app/scenes.h"
#include "engine/files/image.h"
#include "engine/input/input.h"
#include "engine/locale.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/starting_values.h"
#include "host/pack.h"
#include "navigation/globals.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <utility>

namespace kelmorath {
namespace {

// The names that `open` accepts. Its values are ints, so for a bool any value but 0 means true.
const std::map<std::string, std::variant<int*, bool*>> kGlobals = {
    {"WhichIntroduction", &WhichIntroduction},
    {"LevelScreenIndex", &LevelScreenIndex},
    {"MainTainMainLS", &MainTainMainLS},
    {"RunningLevel", &RunningLevel},
    {"LoadingToLevel", &LoadingToLevel},
    {"View1Story", &View1Story},
    {"WhichBabyBornActivity", &WhichBabyBornActivity},
    {"maintainLevel4", &maintainLevel4},
    {"MiniGameLevel1", &MiniGameLevel1},
    {"BeachLevel", &BeachLevel},
    {"DLHLevel", &DLHLevel},
    {"MiniGameLevel", &MiniGameLevel},
    {"MNTStory", &MNTStory},
    {"SAFAlevel", &SAFAlevel},
    {"isGamePlayed", &isGamePlayed},
    {"fromWhichClass", &fromWhichClass},
    {"open_mini_game_work", &open_mini_game_work},
    {"isMainScreen", &isMainScreen},
};

/// By `Notice::Kind`.
constexpr const char* kNoticeKinds[] = {"scene", "effect", "music", "effect_stop", "store", "log", "missing"};

} // namespace

Driver::Driver(Options options) : options_(std::move(options)), surface_(options_.window.x, options_.window.y) {
    // Each call plays in the C locale, whatever its process has set, and gives the caller's back (as a JVM's natives).
    const CLocale cLocale;
    // Whatever drivers played before in this process, the same seed and script give the same game.
    if (!options_.sameProcess) restoreStartingValues();
    mountPack(options_.assets.empty() ? builtPack() : options_.assets);
    // The mixer is to look for no sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // `Host` is a private base, so the cast has to be made here: inside `make_unique` the
    // conversion would not be accessible.
    engine_ = std::make_unique<Engine>(static_cast<Host&>(*this),
                                       Engine::Settings{options_.window, Audio::Output::Memory, options_.seed});
    runPostedJobs();
    app_.launch();
}

Driver::~Driver() {
    end();
}

// ---- Playing

void Driver::open(const std::string& sceneName, const Globals& globals) {
    const CLocale cLocale;
    const auto entry = std::ranges::find(allScenes(), sceneName, &SceneEntry::name);
    if (entry == allScenes().end()) throw std::invalid_argument("no scene is called " + sceneName);
    // All names are checked before the first value is set, so that one unknown name leaves every
    // global as it was.
    for (const auto& [name, value] : globals) {
        if (!kGlobals.contains(name)) throw std::invalid_argument("no navigation global is called " + name);
    }
    for (const auto& global : globals)
        std::visit([&](auto* place) { *place = global.second; }, kGlobals.at(global.first));

    // As after the fade by which a child would have come.
    input().setEnabled(true);
    // The scene is created only after the globals are set, so its construction already sees them.
    director().runScene(entry->createScene());
}

void Driver::step() {
    const CLocale cLocale;
    const auto start = std::chrono::steady_clock::now();
    engine_->step();
    if (options_.draw) draw();
    stats_.frames.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Called after the time is taken, so that an onlooker's work does not count as part of the
    // frame.
    if (afterStep) afterStep();
}

void Driver::wait(Seconds duration) {
    // What the last wait stepped beyond its time counts towards this one, so that the waits add up.
    Seconds stepped = waitedAhead_;
    // With steps of 1/60 s, say, a wait of 0.02 s takes two steps and ends 0.0133 s ahead. A
    // second one starts from there and needs just one step more.
    for (; !reached(stepped, duration); stepped += kStep) step();
    waitedAhead_ = stepped - duration;
}

void Driver::touch(TouchPhase phase, Vec2 point, int finger) {
    const CLocale cLocale;
    input().touch(phase, {finger, point});
    step();
}

void Driver::tap(Vec2 point) {
    down(point);
    up(point);
}

void Driver::slide(Vec2 from, Vec2 to, int finger) {
    constexpr float kLongestMove = 10;
    // A distance of 25 gives ceil(2.5) = 3 moves of about 8.3 points. The last sends `to` itself,
    // so rounding cannot miss the end. Between equal points there are no moves, and no step.
    const auto moves = static_cast<int>(std::ceil(glm::distance(from, to) / kLongestMove));
    for (int i = 1; i <= moves; ++i) move(i == moves ? to : from + (to - from) * (1.F * i / moves), finger);
}

void Driver::drag(const std::vector<Vec2>& path) {
    if (path.size() < 2) throw std::invalid_argument("a drag needs two points or more");
    down(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) slide(path[i - 1], path[i]);
    up(path.back());
}

void Driver::back() {
    const CLocale cLocale;
    input().keyReleased(Key::Back);
    step();
}

void Driver::tilt(float x) {
    input().setTilt({x, 0});
}

void Driver::background() {
    const CLocale cLocale;
    input().releaseAll();
    app_.enterBackground();
}

void Driver::foreground() {
    const CLocale cLocale;
    app_.enterForeground();
}

void Driver::end() {
    const CLocale cLocale;
    // Must come before the reset, which clears the pointer before it destroys the engine: events
    // from the destruction are then stamped with this time. On a second call, as from the
    // destructor after an explicit `end`, it keeps its value.
    endedAt_ = time();
    engine_.reset();
}

// ---- Looking

Seconds Driver::time() const {
    // Multiplied from the count of steps and not summed up, so that no rounding error builds up
    // over a long game.
    return engine_ ? static_cast<Seconds>(currentStep()) * kStep : endedAt_;
}

std::string Driver::sceneName() const {
    const Scene* scene = director().runningScene();
    return scene ? scene->name() : "";
}

void Driver::draw() {
    const CLocale cLocale;
    const auto callsBefore = renderer().drawCalls();
    engine_->draw();
    // Waits until GL has finished, so that the time taken in `step` includes the rendering and not
    // just the issuing of commands.
    glFinish();
    stats_.mostDrawCalls = std::max(stats_.mostDrawCalls, static_cast<int>(renderer().drawCalls() - callsBefore));
}

void Driver::shot(const std::string& file) {
    const CLocale cLocale;
    // The system would end the name there, and write another file.
    if (file.find('\0') != std::string::npos) throw std::invalid_argument("a file name holds no NUL");
    // Without the `draw` option no step has drawn anything, so the picture has to be made first.
    draw();
    if (!director().snapshot().savePng(file, Image::Alpha::Drop)) throw std::invalid_argument("cannot write " + file);
}

Driver::Stats Driver::takeStats() {
    return std::exchange(stats_, {});
}

double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The first two fields are the total and the resident size in pages: 25600 resident pages of
    // 4096 bytes give 100. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// ---- The host

std::filesystem::path Driver::writableFolder() const {
    return options_.data.empty() ? temporary_.path() : options_.data;
}

void Driver::request(const JavaRequest& request) {
    events.push_back({.time = time(), .kind = "request", .name = request.method, .argument = request.argument});
}

void Driver::openUrl(const std::string& address) {
    events.push_back({.time = time(), .kind = "url", .name = address});
}

void Driver::showMessage(const std::string& title, const std::string& text) {
    events.push_back({.time = time(), .kind = "message", .name = title, .argument = text});
}

void Driver::notice(const Notice& notice) {
    // The kind's number picks its name, so `kNoticeKinds` has to keep the order of the enum and
    // grow with it.
    events.push_back({.time = time(),
                      .kind = kNoticeKinds[static_cast<int>(notice.kind)],
                      .name = notice.name,
                      .loop = notice.loop,
                      .seconds = notice.seconds,
                      .value = notice.value});
}

} // namespace kelmorath
