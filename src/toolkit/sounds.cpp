/*
 * Plays the game's shared sounds and turns the two sound switches into volumes.
 */
#include "toolkit/sounds.h"

#include "engine/random.h"

#include <fmt/core.h>

namespace kelmorath {

void playInPlaceOf(EffectId& slot, const std::string& clip, Loop loop) {
    // The stop must come first, since the next line overwrites the only id by which the old effect
    // is known here.
    audio().stopEffect(slot);
    slot = audio().playEffect(clip, loop);
}

void playOneOf(std::span<const char* const> clips) {
    if (!clips.empty()) audio().playEffect(randomOf(clips));
}

void applySoundSwitches() {
    // Flipping a switch changes nothing by itself until this runs.
    audio().setMusicVolume(isPlayBackground ? 1 : 0);
    audio().setEffectsVolume(isPlayVocal ? 1 : 0);
}

// clang-format off
void TapSound() { audio().playEffect("Other button.mp3"); }
void TapButtonSound() { audio().playEffect("Tap Button.mp3"); }
void PopupOpenSound() { audio().playEffect("window pop up open.mp3"); }
void PopupCloseSound() { audio().playEffect("window pop up close.mp3"); }
void PutSound() { audio().playEffect("put sound.mp3"); }
void ToolEntrySound() { audio().playEffect("tool entry.mp3"); }
// The draw is 0 to 3, so the clips are Sparkle 2 to Sparkle 5.
void PlaySparkle() { audio().playEffect(fmt::format("Sparkle {}.mp3", 2 + randomBelow(4))); }
// clang-format on

} // namespace kelmorath
