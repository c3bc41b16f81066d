#pragma once

#include <cstdint>
#include <iterator>

namespace kelmorath {

/// The next value of the game's one generator. The same seed and input give the same game.
std::uint32_t random32();

/// One of 0 .. count - 1.
inline int randomBelow(int count) {
    return static_cast<int>(random32() % static_cast<std::uint32_t>(count));
}

/// Uniform from `least` up to `most`.
inline float randomBetween(float least, float most) {
    return least + (most - least) * static_cast<float>(random32() / 4294967296.0);
}

template <class List>
const auto& randomOf(const List& list) {
    return std::data(list)[random32() % std::size(list)];
}

} // namespace kelmorath
