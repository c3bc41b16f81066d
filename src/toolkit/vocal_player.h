#pragma once

#include "engine/scene/node.h"
#include "engine/starting_values.h"

/// Speaks the game's lines, so that a new one always cuts off the one before.
namespace kelmorath {

/// While it is set, no idle reminder is started.
inline bool IsWellDonePopup = startsAt(IsWellDonePopup, false);

/// Speaks now.
void speak(const std::string& clip);

/// Speaks now if `wait` is 0. Otherwise the line waits as an action of `node`: it pauses and stops with that node's
/// others.
void speakAfter(Node& node, Seconds wait, const std::string& clip);

/// As `speakAfter`, waiting on the running scene: the exit popup of an overlay does not hold the line up, and a scene
/// change drops it. While a scene's `init` runs, the running scene is still the one before.
void PlayVocal(const std::string& clip, Seconds wait = 0);

/// Calls the child back every 35 s, until the node's actions are stopped.
void startIdleVocal(Node* node);

/// One of the father's consoling or praising lines, waiting on the running scene.
void PlayVocalCrying(Seconds wait);
void PlayVocalSmiling(Seconds wait);

} // namespace kelmorath
