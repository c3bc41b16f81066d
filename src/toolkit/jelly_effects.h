#pragma once

#include "engine/scene/node.h"

namespace kelmorath {

/// Wobbles, pops and pulses. `beat` is the length of each move, and `lead` that of the wait or squash before them.
/// A "_Square" ends at the two design factors, a "_Circle" at their mean, and an "_inner" takes no notice of them.
struct JellyEffects {
    static void BouncingJelly_Square(Node* sprite, Seconds beat, Seconds lead);
    static void BouncingJelly_Circle(Node* sprite, Seconds beat, Seconds lead);
    static void SmartJelly_Square(Node* sprite, Seconds beat, Seconds lead);
    static void SmartJelly_Circle(Node* sprite, Seconds beat, Seconds lead);
    static void SmartJelly_Circle_inner(Node* sprite, Seconds beat, Seconds lead);
    static void SimpleJelly(Node* sprite, Seconds beat, Seconds lead);
    static void ShakingJelly_Square(Node* sprite, Seconds beat, Seconds lead);
    static void ShakingJelly_Circle(Node* sprite, Seconds beat, Seconds lead);
    static void Visible_Effect(Node* sprite, Seconds beat, Seconds lead);

    // These go on until the sprite's actions are stopped.
    static void Jumping_Circle(Node* sprite, Seconds beat, Seconds lead);
    static void Indication_Square(Node* sprite, Seconds beat, Seconds lead);
    static void Indication_Circle(Node* sprite, Seconds beat, Seconds lead);
    static void Indication_Circle_inner(Node* sprite, Seconds beat, Seconds lead);
};

} // namespace kelmorath
