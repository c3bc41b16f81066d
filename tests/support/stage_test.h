#pragma once

#include "engine/files/image.h"
#include "support/game_test.h"

namespace kelmorath {

/// Counts how often the files of a folder are opened.
class Opens {
public:
    explicit Opens(const std::filesystem::path& folder);
    Opens(const Opens&) = delete;
    ~Opens();

    /// Since the last ask, of the file of that name. Ask after each open that is to count: inotify folds an event into
    /// the same one before it while neither is read.
    int of(std::string_view name);

private:
    int watch_;
};

/// An empty scene in a window with a pixel for each design point, for tests of the engine and the toolkit.
class StageTest : public GameTest {
public:
    StageTest();

    /// Writes a file into the writable folder, and returns the name that loads it.
    std::string file(const std::string& name, std::string_view bytes) const;
    /// A picture of one colour, or with another in its right half.
    std::string picture(const std::string& name, glm::ivec2 size, Color left, std::optional<Color> right = {}) const;
    Sprite* addBlock(Node* parent, Color color, Vec2 position, int z = 0, glm::ivec2 size = {100, 100}) const;

    /// A skeleton with an arm 100 long to the right of its origin, a red "hand" slot at its end, and four animations
    /// of 1 s: "Idle" keys nothing, "Raise" turns the arm upright, "Tap_1" moves it up, "TAP2" fades and drops the
    /// hand.
    std::string skeleton(const std::string& name) const;

    static Color pixelAt(int x, int y) { return director().snapshot().at(x, y); }
    /// Whether a log line holds the text.
    bool logged(std::string_view text) const;

    Layer* stage;
    /// For callbacks to note that they ran.
    std::string trace;

    std::function<void()> note(char mark) {
        return [this, mark] { trace += mark; };
    }
};

} // namespace kelmorath
