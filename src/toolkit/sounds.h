#pragma once

#include "engine/audio/audio.h"
#include "engine/starting_values.h"

#include <span>

namespace kelmorath {

// The main screen's two switches. They are not stored.
inline bool isPlayBackground = startsAt(isPlayBackground, true);
inline bool isPlayVocal = startsAt(isPlayVocal, true);

/// The voice line last started anywhere in the game.
inline EffectId TagVocal = startsAt(TagVocal, 0);
/// A scene's long or looping effect.
inline EffectId TagSFX = startsAt(TagSFX, 0);

/// Stops the effect that `slot` holds, plays the clip and keeps its id there.
void playInPlaceOf(EffectId& slot, const std::string& clip, Loop loop = Loop::No);

/// Plays one of the clips, if there are any.
void playOneOf(std::span<const char* const> clips);

/// Gives music and effects full volume or none, as the two switches stand.
void applySoundSwitches();

void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();

} // namespace kelmorath
