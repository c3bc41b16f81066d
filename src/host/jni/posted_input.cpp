#include "host/jni/posted_input.h"

#include "engine/engine.h"
#include "engine/scene/director.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace kelmorath {
namespace {

/// A finger's id, and its pixel.
using Pixels = std::vector<std::pair<int, Vec2>>;

struct Waiting {
    std::mutex mutex;
    std::optional<Vec2> tilt;
    /// Each finger's move that a posted job has still to hand on. A finger's other reports close it, since the next
    /// move must come after them.
    std::map<int, std::shared_ptr<Vec2>> moves;
    /// Each finger that is down as the Java side reports it, and whether the game has it too: a finger whose beginning
    /// was dropped has its moves and end dropped as well, and one whose beginning got through always gets its end.
    std::map<int, bool> down;
};

/// Never destroyed: the Java side's threads may still be calling as the process exits.
Waiting& waiting() {
    static auto* const reports = new Waiting;
    return *reports;
}

void touch(TouchPhase phase, const Pixels& pixels) {
    std::vector<Input::Finger> fingers;
    for (const auto& [id, pixel] : pixels) fingers.push_back({id, director().toDesignPoint(pixel)});
    input().touch(phase, fingers);
}

} // namespace

void postTouch(TouchPhase phase, const std::vector<int>& ids, const std::vector<float>& pixels) {
    Pixels fingers;
    for (std::size_t i = 0; i < std::min(ids.size(), pixels.size() / 2); ++i) {
        const Vec2 pixel{pixels[2 * i], pixels[2 * i + 1]};
        if (std::isfinite(pixel.x + pixel.y)) fingers.emplace_back(ids[i], pixel);
    }
    Waiting& reports = waiting();
    const std::scoped_lock lock(reports.mutex);
    const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    bool endsWhatTheGameHas = false;
    if (phase != TouchPhase::Began) {
        std::erase_if(fingers, [&](const auto& finger) {
            const auto down = reports.down.find(finger.first);
            if (down == reports.down.end()) return false;
            const bool gameHasIt = down->second;
            if (ends) reports.down.erase(down);
            endsWhatTheGameHas = endsWhatTheGameHas || (ends && gameHasIt);
            return !gameHasIt;
        });
        if (fingers.empty() && !ids.empty()) return;
    }
    if (phase != TouchPhase::Moved) {
        for (const auto& finger : fingers) reports.moves.erase(finger.first);
        auto job = [phase, fingers] { touch(phase, fingers); };
        if (endsWhatTheGameHas) {
            postToFrameLoopAlways(std::move(job));
        } else if (const bool posted = postToFrameLoop(std::move(job)); phase == TouchPhase::Began) {
            // A finger that the game has already keeps it, and gets its end.
            for (const auto& finger : fingers) reports.down[finger.first] |= posted;
        }
        return;
    }

    std::vector<std::pair<int, std::shared_ptr<Vec2>>> opened;
    for (const auto& [id, pixel] : fingers) {
        std::shared_ptr<Vec2>& move = reports.moves[id];
        if (move) {
            *move = pixel;
        } else {
            opened.emplace_back(id, move = std::make_shared<Vec2>(pixel));
        }
    }
    if (opened.empty()) return;
    const bool posted = postToFrameLoop([opened] {
        Pixels moved;
        {
            Waiting& reports = waiting();
            const std::scoped_lock lock(reports.mutex);
            for (const auto& [id, move] : opened) {
                moved.emplace_back(id, *move);
                if (const auto open = reports.moves.find(id); open != reports.moves.end() && open->second == move) {
                    reports.moves.erase(open);
                }
            }
        }
        touch(TouchPhase::Moved, moved);
    });
    if (!posted) {
        for (const auto& opening : opened) reports.moves.erase(opening.first);
    }
}

void postTilt(Vec2 tilt) {
    Waiting& reports = waiting();
    const std::scoped_lock lock(reports.mutex);
    if (std::exchange(reports.tilt, tilt)) return;
    // State, of which one job at most waits: never dropped.
    postToFrameLoopAlways([] {
        Waiting& reports = waiting();
        std::unique_lock lock(reports.mutex);
        const Vec2 latest = *std::exchange(reports.tilt, std::nullopt);
        lock.unlock();
        input().setTilt(latest);
    });
}

} // namespace kelmorath
