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
    if (phase != TouchPhase::Moved) {
        for (const auto& finger : fingers) reports.moves.erase(finger.first);
        postToFrameLoop([phase, fingers = std::move(fingers)] { touch(phase, fingers); });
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
    const bool posted = postToFrameLoop([] {
        Waiting& reports = waiting();
        std::unique_lock lock(reports.mutex);
        const Vec2 latest = *std::exchange(reports.tilt, std::nullopt);
        lock.unlock();
        input().setTilt(latest);
    });
    if (!posted) reports.tilt.reset();
}

} // namespace kelmorath
