#pragma once

#include "support/game_test.h"

namespace kelmorath {

/// Plays the whole game by touch, tilt and time alone: reaches each phase through the menus, finishes it, and leaves it
/// by its own way out. A failure is fatal to the test.
class Tour {
public:
    static constexpr int kChapters = 11;
    enum class Introductions { Hear, Skip };

    explicit Tour(GameTest& game) : game_(game) {}

    /// From the splash or the main screen.
    void goToMap();
    /// From the chapter map and back to it.
    void playChapter(int chapter, Introductions introductions);

    /// The values that `WhichIntroduction` had on arriving somewhere.
    std::set<int> routesTaken;

    struct Stop;

private:
    /// One tap on a thumbnail.
    struct Turn {
        std::string menu;
        std::string thumbnails;
        int number;
    };
    /// From the chapter map on.
    using Path = std::vector<Turn>;

    void visit(const Stop& stop, const Path& path);
    void follow(const Path& path, const std::string& scene);
    void pick(const Turn& turn, const std::string& scene);

    GameTest& game_;
    Introductions introductions_ = Introductions::Hear;
};

} // namespace kelmorath
