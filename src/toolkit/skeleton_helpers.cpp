/*
 * Switches skeleton slots on and off, looks up animations and queues them on tracks, and logs a
 * skeleton's contents. Slots are hidden through their alpha alone. Idle shuffling is driven by
 * polling: a call adds a round only when the track has run out of queued animations.
 */
#include "toolkit/skeleton_helpers.h"

#include "engine/log.h"
#include "engine/random.h"

#include <cstring>

namespace kelmorath {

void HideSlot(Skeleton* skeleton, std::string_view slot) {
    if (auto* found = skeleton->findSlot(slot)) found->color.a = 0;
}

void ShowSlot(Skeleton* skeleton, std::string_view slot) {
    if (auto* found = skeleton->findSlot(slot)) found->color.a = 1;
}

void HideSlotSubStr(Skeleton* skeleton, std::string_view part) {
    for (std::size_t i = 0; i < skeleton->slots().size(); ++i) {
        auto& slot = skeleton->slots()[i];
        logLine("Slot {}", slot.name);
        logLine("Str {}", part);
        // An empty `part` is found in every name, so it matches all slots.
        if (slot.name.find(part) == std::string_view::npos) continue;
        slot.color.a = 0;
        logLine("Hidden {}", i);
    }
}

void ShowSlotSubStr(Skeleton* skeleton, std::string_view part) {
    for (std::size_t i = 0; i < skeleton->slots().size(); ++i) {
        auto& slot = skeleton->slots()[i];
        if (slot.name.find(part) == std::string_view::npos) continue;
        slot.color.a = 1;
        logLine("show {}", i);
    }
}

Seconds GetAnimationDuration(const Skeleton* skeleton, std::string_view name) {
    const auto* animation = skeleton->data().findAnimation(name);
    return animation ? animation->duration : 0;
}

bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name) {
    const auto playing = skeleton->current(0);
    // With nothing on the track the answer is false, whatever the name.
    return playing && playing->name == name;
}

std::string GetRandomTapAnimation(Skeleton* skeleton) {
    std::vector<std::string> taps;
    for (const auto& animation : skeleton->data().animations) {
        if (strcasestr(animation.name.c_str(), "tap")) taps.push_back(animation.name);
    }
    if (taps.empty()) return "NOTFOUND";
    // The number counts within the tap animations, not within all of them: for Idle, Tap_A and
    // Tap_B, a 1 means Tap_B. When there are none, the old number stays.
    skeleton->userValue = randomBelow(static_cast<int>(taps.size()));
    return taps[skeleton->userValue];
}

void playThenLoop(Skeleton* skeleton, int track, std::string_view once, int times, std::string_view looped) {
    skeleton->setAnimation(track, once);
    // `setAnimation` has already started the first round, so 3 times queues 2 more, and 0 or 1
    // both play it once.
    for (int queued = 1; queued < times; ++queued) skeleton->addAnimation(track, once);
    if (!looped.empty()) skeleton->addAnimation(track, looped, Loop::Yes);
}

void shuffleIdle(Skeleton* skeleton, std::span<const char* const> names, std::initializer_list<const char*> then,
                 Skeleton* twin) {
    // Without this check every frame would lengthen the queue. With one name and two idles to
    // follow, something is still queued during the first two; the next round is added while the
    // last idle plays. An empty track gets its round at once.
    if (const auto playing = skeleton->current(1); playing && playing->hasNext) return;
    // Drawn once, before the loop, so that both skeletons get the same animation. Only the first
    // skeleton's track decides when; the twin's is not looked at.
    const char* first = randomOf(names);
    for (Skeleton* player : {skeleton, twin}) {
        if (!player) continue;
        player->addAnimation(1, first);
        for (const char* name : then) player->addAnimation(1, name);
    }
}

void shuffleIdle(Skeleton* skeleton, std::span<const char* const> names, Skeleton* twin) {
    shuffleIdle(skeleton, names, {"Idle", "Idle_EB"}, twin);
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const auto& animation : skeleton->data().animations) logLine("{},{:f}", animation.name, animation.duration);
}

void PrintAllSlots(Skeleton* skeleton) {
    for (const auto& slot : skeleton->slots()) logLine("{}", slot.name);
}

void PrintAllBones(Skeleton* skeleton) {
    for (const auto& bone : skeleton->bones()) logLine("{}", bone.name);
}

void PrintAllBonesPosition(Skeleton* skeleton) {
    for (const auto& bone : skeleton->bones()) {
        const Vec2 position = skeleton->worldPosition(bone);
        logLine("X:{:f},Y:{:f}", position.x, position.y);
    }
}

} // namespace kelmorath
