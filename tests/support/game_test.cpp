/*
 * Lets tests look at the running scene, pass time, use the exit popup and read the log of events,
 * and makes the system run short of disk space or file handles. Lookups walk the node tree anew on
 * each call, so their pointers are good only while those nodes live. Waiting goes through
 * waitUntil(), which advances the game step by step. Helpers that cannot go on throw, which ends
 * the test even from deep inside other helpers.
 */
#include "support/game_test.h"

#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "navigation/exit_popup.h"
#include "toolkit/effects.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

// Lives in the vector's own namespace, because googletest finds PrintTo through the argument's
// type.
void glm::PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace kelmorath {
namespace {

// A parent comes before its children, and siblings keep the order of children().
void collect(Node& node, std::vector<Node*>& into) {
    into.push_back(&node);
    for (Node* child : node.children()) collect(*child, into);
}

bool isOnScreen(const Node& node) {
    return node.screenBox().intersects({{0, 0}, windowSize()});
}

} // namespace

// The plus signs turn the channels into ints; as bytes they would be printed as characters.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

std::vector<Node*> allNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) collect(*scene, nodes);
    return nodes;
}

std::vector<Sprite*> sprites(const std::string& picture) {
    std::vector<Sprite*> found = findAll<Sprite>();
    std::erase_if(found, [&](const Sprite* each) { return each->picture() != picture; });
    return found;
}

Sprite& sprite(const std::string& picture) {
    const auto found = sprites(picture);
    if (found.empty()) throw std::runtime_error("no sprite shows " + picture);
    return *found.front();
}

Label* findLabel(const std::string& text) {
    const auto labels = findAll<Label>();
    const auto found = std::ranges::find(labels, text, &Label::text);
    return found == labels.end() ? nullptr : *found;
}

// Touching the window with an edge of its box is not asked to be more than an overlap, and nodes
// drawn over this one are not considered.
bool canBeSeen(const Node& node) {
    return node.isShown() && node.opacity() > 0 && isOnScreen(node);
}

bool isOnShow(const std::string& picture) {
    return std::ranges::any_of(sprites(picture), [](const Sprite* each) { return canBeSeen(*each); });
}

bool GameTest::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is asked before the first step and once more when the limit is reached. If it
    // holds at once no time passes, and a limit of 0 asks just once.
    for (Seconds waited = 0; !condition(); waited += kStep) {
        if (reached(waited, limit)) return false;
        step();
    }
    return true;
}

testing::AssertionResult GameTest::waitForScene(const std::string& name, Seconds limit) {
    if (waitUntil([&] { return sceneName() == name && !director().isFading(); }, limit)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "waited " << limit << " s for " << name << ", and am in " << sceneName();
}

void GameTest::openExitPopup() {
    const auto buttons = sprites("Level.png");
    // Several sprites may show this picture, and only one on the screen can be tapped. With none
    // there, nothing is tapped and the wait below ends in the exception.
    const auto home = std::ranges::find_if(buttons, [](const Sprite* button) { return isOnScreen(*button); });
    if (home != buttons.end()) tapOn(**home);
    if (!waitUntil([] { return find<ExitPopup>() != nullptr; }, 1)) throw std::runtime_error("no exit popup opened");
    step();
}

void GameTest::answerExitPopup(const std::string& answer) {
    const Label* title = findLabel(answer);
    if (!title || !canBeSeen(*title)) throw std::runtime_error("no button says " + answer);
    // The label is only the title; its parent is the button that takes the tap.
    tapOn(*title->parent());
    if (!waitUntil([] { return !find<ExitPopup>(); }, 1)) throw std::runtime_error("the exit popup stayed up");
}

void GameTest::leaveByHome() {
    openExitPopup();
    answerExitPopup("Yes");
}

bool GameTest::homePulses() const {
    return std::ranges::any_of(sprites("Level.png"), [](const Sprite* home) { return home->runsAction(kPulseTag); });
}

std::vector<std::string> GameTest::namesOf(const std::string& kind) const {
    std::vector<std::string> names;
    for (const Event& event : events) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

std::vector<Seconds> GameTest::timesOf(const std::string& kind, const std::string& name) const {
    std::vector<Seconds> times;
    for (const Event& event : events) {
        if (event.kind == kind && event.name == name) times.push_back(event.time);
    }
    return times;
}

void GameTest::forgetEvents() {
    // Has to come before the clearing, which would lose the report of missing assets.
    for (const std::string& name : namesOf("missing")) {
        if (!mayBeMissing.contains(name)) ADD_FAILURE() << "missing asset: " << name;
    }
    events.clear();
}

std::filesystem::path GameTest::writableFolder() const {
    // Pictures are written in the background, so a caller who looks into the folder would
    // otherwise find files unfinished.
    if (holdsForPictureWrites) waitForAllPictureWrites();
    return Driver::writableFolder();
}

// Limits the size of each file, not of all together: with 1000 bytes of room, a write at offset
// 1000 fails. The signal is ignored first, since by default it would end the process instead of
// letting the write return an error. Only the soft limit is lowered, so it can be raised again
// without privileges.
FullDisk::FullDisk(rlim_t roomLeft) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit room = before_;
    room.rlim_cur = roomLeft;
    setrlimit(RLIMIT_FSIZE, &room);
}

// Later tests in this process get their room back, and a file too big for it ends them again.
FullDisk::~FullDisk() {
    // The limit goes back before the signal does, or a write by another thread in between could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
}

void keepThePictureWriterBusy() {
    Image noise(2048, 2048);
    std::mt19937 chance(1);
    const auto byte = [&] { return static_cast<std::uint8_t>(chance()); };
    // Noise hardly compresses, so 2048 x 2048 pixels of it keep the encoder at work. The fixed
    // seed gives the same picture on every run.
    std::ranges::generate(noise.pixels, [&] { return Color{byte(), byte(), byte(), 255}; });
    std::move(noise).savePngLater(writablePath("noise.png"), Image::Alpha::Keep);
}

namespace {

/// The lowest handle that is free, once the handles in use have stayed the same a while.
int lowestFreeOnceSettled() {
    using namespace std::chrono_literals;
    const auto inUse = [] {
        std::set<std::string> handles;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            handles.insert(entry.path().filename());
        }
        return handles;
    };
    // A file that a thread of the game has open for a moment would free its handle as soon as it is closed.
    auto before = inUse();
    // Ends when two looks 5 ms apart agree, or after 2 s even if they never do.
    for (const auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(5ms);
        auto now = inUse();
        if (now == before) break;
        before = std::move(now);
    }
    // The system hands out the lowest free number, so opening any file reveals it.
    const int free = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(free);
    return free;
}

} // namespace

NoFreeHandles::NoFreeHandles() {
    getrlimit(RLIMIT_NOFILE, &before_);
    rlimit none = before_;
    // Handles have to be below the limit. If 0 to 11 are in use and 12 is free, a limit of 12
    // leaves nothing to open, while the handles already open go on working.
    none.rlim_cur = lowestFreeOnceSettled();
    setrlimit(RLIMIT_NOFILE, &none);
}

NoFreeHandles::~NoFreeHandles() {
    setrlimit(RLIMIT_NOFILE, &before_);
}

} // namespace kelmorath
