#pragma once

#include "app/game_app.h"
#include "driver/frame_times.h"
#include "driver/offscreen_surface.h"
#include "driver/temporary_folder.h"
#include "engine/engine.h"
#include "engine/input/listener.h"

#include <map>
#include <vector>

namespace kelmorath {

/// Plays the real game without a window, in game time and as fast as it can (docs/driver.md).
/// Points are design points of the screen: 1024 x 768, y up, after every layer's squeeze.
class Driver : private Host {
public:
    struct Options {
        std::uint32_t seed = 1;
        std::filesystem::path data;   ///< empty: a fresh temporary folder
        std::filesystem::path assets; ///< empty: this build's pack
        bool draw = false;            ///< every frame, and not only for a screenshot
        glm::ivec2 window{1280, 768};
        /// As a new surface in the same process, which keeps the game's globals; otherwise as a fresh process.
        bool sameProcess = false;
    };

    /// Something that the game did.
    struct Event {
        Seconds time;
        std::string kind; ///< scene, effect, music, effect_stop, request, store, url, message, log or missing
        std::string name;
        bool loop = false;
        std::optional<Seconds> seconds; ///< of an effect or the music, where the clip's length is known
        std::optional<std::string> argument;
        StoreValue value;
    };

    struct Stats {
        /// Of each step, with its drawing where every frame is drawn.
        FrameTimes frames;
        int mostDrawCalls = 0;
    };

    using Globals = std::map<std::string, int>;

    /// Launches the game. Throws if there is no pack or no GL.
    explicit Driver(Options options);
    ~Driver() override;

    // ---- Playing. What cannot be done throws `std::invalid_argument`, and changes nothing.

    /// Sets navigation globals by name, and replaces the running scene without a fade.
    void open(const std::string& sceneName, const Globals& globals = {});
    void step();
    /// Steps until the game time has come to the sum of the waits so far, counting only their own steps.
    void wait(Seconds duration);

    /// Each is one touch event and then one step.
    void down(Vec2 point, int finger = 0) { touch(TouchPhase::Began, point, finger); }
    void move(Vec2 point, int finger = 0) { touch(TouchPhase::Moved, point, finger); }
    void up(Vec2 point, int finger = 0) { touch(TouchPhase::Ended, point, finger); }
    void tap(Vec2 point);
    /// Down at the first point, moves of at most 10 points through the others, and up at the last.
    void drag(const std::vector<Vec2>& path);
    /// The moves of a drag alone, for a finger that is down at `from`.
    void slide(Vec2 from, Vec2 to, int finger = 0);

    void back();
    /// Holds that tilt, in g; positive is to the right.
    void tilt(float x);
    void background();
    void foreground();
    /// Takes the game down. What it does meanwhile comes as events, at the time that the game had reached; nothing
    /// else may be asked of the driver after it.
    void end();

    // ---- Looking

    Seconds time() const;
    /// The class of the running scene's layer.
    std::string sceneName() const;
    void draw();
    void shot(const std::string& file);
    /// Since the last call. A frame is a step, and its drawing if all are drawn; `draw` and `shot` count in the draw
    /// calls only.
    Stats takeStats();
    std::filesystem::path writableFolder() const override;

    /// Oldest first. Whoever reads them may clear them.
    std::vector<Event> events;
    /// For whoever wants to look on while others play.
    std::function<void()> afterStep;

private:
    void touch(TouchPhase phase, Vec2 point, int finger);

    void request(const JavaRequest& request) override;
    void openUrl(const std::string& address) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void notice(const Notice& notice) override;

    Options options_;
    TemporaryFolder temporary_;
    OffscreenSurface surface_;
    GameApp app_;
    std::unique_ptr<Engine> engine_;
    Stats stats_;
    /// How far the steps of the waits so far have gone beyond their sum: less than a step.
    Seconds waitedAhead_ = 0;
    /// The game time once there is no engine.
    Seconds endedAt_ = 0;
};

/// This process's resident memory.
double residentMegabytes();

} // namespace kelmorath
