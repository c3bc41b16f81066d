#pragma once

#include "engine/input/listener.h"

#include <memory>
#include <vector>

namespace kelmorath {

class Node;

/// Carries touches, keys and tilt from the host to the listeners of the running scene.
class Input {
public:
    /// A finger as the host knows it: under any id, in design points of the screen.
    struct Finger {
        long hostId;
        Vec2 point;
    };

    // ---- For the game

    /// The game's own dispatch switch. The end of a fade turns it on.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Only one finger is delivered until this is on.
    void setMultiTouch(bool on) { multiTouch_ = on; }
    void setTiltEnabled(bool on) { tiltEnabled_ = on; }
    bool isTiltEnabled() const { return tiltEnabled_; }

    // ---- For the host

    void touch(TouchPhase phase, std::span<const Finger> fingers);
    void touch(TouchPhase phase, Finger finger) { touch(phase, {&finger, 1}); }
    /// Lifts every finger where it is, as on loss of focus.
    void releaseAll();
    void keyReleased(Key key);
    /// The device's tilt in g; it holds until the next call.
    void setTilt(Vec2 tilt) { tilt_ = tilt; }

    // ---- For the director

    void reportTilt();

private:
    struct Hearer {
        std::weak_ptr<Node> node;
        Listener* listener;
    };
    struct Held {
        long hostId;
        Touch touch;
        std::vector<Hearer> claims;
    };

    bool gatesOpen() const;
    bool hears(const Hearer& hearer) const;
    static std::vector<Hearer> frontToBack();
    bool isHeld(long hostId) const;
    void cancelStale(std::span<const Finger> fingers);
    Held* track(TouchPhase phase, const Finger& finger);
    bool offer(Held& held, const std::vector<Hearer>& hearers);
    bool follow(const Held& held, TouchPhase phase);

    std::vector<Held> held_;
    Vec2 tilt_{};
    bool enabled_ = true;
    bool multiTouch_ = false;
    bool tiltEnabled_ = false;
};

Input& input();

} // namespace kelmorath
