#pragma once

namespace kelmorath::race {

/// Which way the fingers steer. The latest one decides, by where it came down: dragging it changes nothing.
struct Steering {
    void press(int finger, float x);
    /// Hands over to the other of the first two fingers, if that is still down.
    void lift(int finger);
    /// -1 for left, 1 for right, 0 for straight on.
    float direction(float pivot) const;

    /// A finger is held after the start.
    bool steering = false;
    /// Where the finger that steers came down.
    float touchX = 0;
    /// Where fingers 0 and 1 came down; 0 for one that is up.
    float touchX0 = 0;
    float touchX1 = 0;
};

} // namespace kelmorath::race
