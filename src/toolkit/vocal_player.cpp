/*
 * Picks lines, lets a node's actions time them and ends in `speak`, where all of them share
 * `TagVocal`.
 */
#include "toolkit/vocal_player.h"

#include "engine/action/actions.h"
#include "engine/random.h"
#include "engine/scene/director.h"
#include "toolkit/sounds.h"

namespace kelmorath {
namespace {

constexpr const char* kIdleLines[] = {
    "Hey come back where are you.mp3",
    "Hey come back.mp3",
    "Hey where are you.mp3",
};

constexpr const char* kConsolingLines[] = {
    "O..oh!! What happened with my son_.mp3",
    "Oh, my little boy!! don't cry.mp3",
    "Daddy's here.mp3",
    "Ohw!! Stop crying, my son.mp3",
    "Come on!.mp3",
};

constexpr const char* kPraisingLines[] = {
    "That's my boy.mp3", "You're smiling now.mp3", "Aha!! Having fun.mp3",
    "Cute smile!.mp3",   "You're loving it.mp3",   "I love your smile.mp3",
};

// The line is drawn when the wait is over, not when it is asked for. The lambda keeps just a view,
// so the array behind `lines` must outlive the wait, as the constants above do. With no running
// scene nothing is said, whereas `PlayVocal` then speaks at once.
void speakOneOf(std::span<const char* const> lines, Seconds wait) {
    if (Scene* scene = director().runningScene()) scene->after(wait, [lines] { speak(randomOf(lines)); });
}

} // namespace

void speak(const std::string& clip) {
    playInPlaceOf(TagVocal, clip);
}

void speakAfter(Node& node, Seconds wait, const std::string& clip) {
    if (wait == 0) return speak(clip);
    // Holds a copy of the clip, since the caller's string may be gone when the line is due.
    const auto playDeferredVocal = [clip] { speak(clip); };
    node.after(wait, playDeferredVocal);
}

void PlayVocal(const std::string& clip, Seconds wait) {
    Scene* scene = director().runningScene();
    scene ? speakAfter(*scene, wait, clip) : speak(clip);
}

void startIdleVocal(Node* node) {
    // The flag is read once, here, and not again by the loop. The delay comes first, so the first
    // reminder is due after 35 s.
    if (!IsWellDonePopup) node->run(repeatForever(delay(35), call([] { speak(randomOf(kIdleLines)); })));
}

void PlayVocalCrying(Seconds wait) {
    speakOneOf(kConsolingLines, wait);
}

void PlayVocalSmiling(Seconds wait) {
    speakOneOf(kPraisingLines, wait);
}

} // namespace kelmorath
