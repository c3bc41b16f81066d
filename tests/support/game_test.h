#pragma once

#include "driver/driver.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <set>

namespace glm {
/// For GoogleTest's messages.
void PrintTo(const vec2& point, std::ostream* out);
} // namespace glm

namespace kelmorath {

void PrintTo(const Color& color, std::ostream* out);

// ---- Looking at the running scene

/// All its nodes, parents first.
std::vector<Node*> allNodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (Node* node : allNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The first of its class, or null.
template <class T>
T* find() {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// The sprites with that picture, shown or not.
std::vector<Sprite*> sprites(const std::string& picture);
/// The first of them; the test fails and ends if there is none.
Sprite& sprite(const std::string& picture);
/// The first label with that text, or null.
Label* findLabel(const std::string& text);
/// Shown, not transparent, and at least partly on the screen.
bool canBeSeen(const Node& node);
/// Whether a sprite with that picture can be seen.
bool isOnShow(const std::string& picture);

/// The screen point of a point of a layer whose width is squeezed to 0.8.
constexpr Vec2 squeezed(Vec2 layerPoint) {
    return {512 + 0.8F * (layerPoint.x - 512), layerPoint.y};
}

/// The launched game, for a test to play. An asset that is reported missing fails the test.
class GameTest : public testing::Test, public Driver {
public:
    explicit GameTest(Options options = {}) : Driver(std::move(options)) {}

    void tapOn(const Node& node) { tap(node.screenBox().center()); }
    void tapOn(const std::string& picture) { tapOn(sprite(picture)); }

    /// Steps until the condition holds. False if it does not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Seconds limit = 60);
    /// Steps until that scene runs and its fade is over.
    [[nodiscard]] testing::AssertionResult waitForScene(const std::string& name, Seconds limit = 60);

    /// Taps the home button, and waits for the exit popup.
    void openExitPopup();
    /// Taps "Yes" or "No" on it, and waits for that to take effect.
    void answerExitPopup(const std::string& answer);
    /// Home, then Yes.
    void leaveByHome();
    /// Whether the home button is pulsing, as it does when an activity is done.
    bool homePulses() const;

    /// The names of the events of one kind so far, such as "effect" or "request".
    std::vector<std::string> namesOf(const std::string& kind) const;
    /// When each event of that kind and name happened.
    std::vector<Seconds> timesOf(const std::string& kind, const std::string& name) const;
    int timesHeard(const std::string& clip) const { return static_cast<int>(timesOf("effect", clip).size()); }
    int timesRequested(const std::string& method) const { return static_cast<int>(timesOf("request", method).size()); }
    /// Clears the events, once it has looked at them for missing assets.
    void forgetEvents();

    /// For a test about a missing asset.
    std::set<std::string> mayBeMissing;
    /// Holds the frame loop, whenever the game asks where its files go, until every picture being written is on the
    /// disk or has failed: a busy device may keep it off the processor for longer than a write takes.
    bool holdsForPictureWrites = false;
    std::filesystem::path writableFolder() const override;

protected:
    void TearDown() override { forgetEvents(); }
};

/// While it lives, no file that the process writes grows past the room left, as on a nearly full disk: a write beyond
/// it fails, rather than end the process with a signal.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomLeft);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

/// Hands the picture writer a large picture of noise to save, which keeps it busy a while with what is asked next.
void keepThePictureWriterBusy();

/// While it lives, the process can open no more files, as when it has as many open as its limit allows.
class NoFreeHandles {
public:
    NoFreeHandles();
    NoFreeHandles(const NoFreeHandles&) = delete;
    ~NoFreeHandles();

private:
    rlimit before_{};
};

/// Matches a time to within a step and a half.
inline auto isAbout(Seconds time) {
    return testing::DoubleNear(time, 1.5 * kStep);
}

} // namespace kelmorath
