#pragma once

#include "engine/skeleton/skeleton.h"

#include <initializer_list>
#include <span>

namespace kelmorath {

/// An unknown slot changes nothing.
void HideSlot(Skeleton* skeleton, std::string_view slot);
void ShowSlot(Skeleton* skeleton, std::string_view slot);
/// Every slot whose name holds `part`.
void HideSlotSubStr(Skeleton* skeleton, std::string_view part);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view part);

/// 0 for an unknown name.
Seconds GetAnimationDuration(const Skeleton* skeleton, std::string_view name);
/// Whether track 0 is playing it.
bool CompareRunningAnimation(const Skeleton* skeleton, std::string_view name);
/// One of the animations with "tap" in their name, in any case, or "NOTFOUND". The skeleton keeps its number.
std::string GetRandomTapAnimation(Skeleton* skeleton);

/// Drops what the track was doing and plays `once`, `times` over; then loops `looped`, unless that is empty.
void playThenLoop(Skeleton* skeleton, int track, std::string_view once, int times, std::string_view looped);

/// For every frame: once track 1 has nothing more queued, queues one of `names` and then each of `then`. A `twin` is
/// given the same.
void shuffleIdle(Skeleton* skeleton, std::span<const char* const> names, std::initializer_list<const char*> then,
                 Skeleton* twin = nullptr);
/// Follows the one of `names` with two plain idles.
void shuffleIdle(Skeleton* skeleton, std::span<const char* const> names, Skeleton* twin = nullptr);

void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(Skeleton* skeleton);
void PrintAllBones(Skeleton* skeleton);
void PrintAllBonesPosition(Skeleton* skeleton);

} // namespace kelmorath
