/*
 * Turns finger presses and lifts into a steering direction: press and lift keep touchX at the
 * finger that decides, and direction compares it with the pivot.
 */
#include "race/steering.h"

namespace kelmorath::race {

void Steering::press(int finger, float x) {
    touchX = x;
    if (finger == 0) touchX0 = x;
    if (finger == 1) touchX1 = x;
}

void Steering::lift(int finger) {
    if (finger == 0) {
        touchX0 = 0;
        // With fingers down at 200 and 800, lifting the one at 800 steers by 200 again.
        if (touchX1 != 0) touchX = touchX1;
    } else if (finger == 1) {
        touchX1 = 0;
        if (touchX0 != 0) touchX = touchX0;
    }
    if (touchX0 == 0 && touchX1 == 0) steering = false;
}

float Steering::direction(float pivot) const {
    if (!steering || touchX == pivot) return 0;
    return touchX < pivot ? -1 : 1;
}

} // namespace kelmorath::race
