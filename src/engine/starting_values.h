#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelmorath {

/// Puts each global back to its starting value.
inline std::vector<std::function<void()>>& startingValues() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

/// A global of the game lasts as long as the process. Defined as
///     inline int Level = startsAt(Level, 1);
/// it is remembered with its starting value, which `restoreStartingValues` gives it back.
template <class T>
T startsAt(T& global, std::type_identity_t<T> value) {
    startingValues().emplace_back([&global, value] { global = value; });
    return value;
}

/// As in a fresh process: for a host that starts a game afresh in the same one.
inline void restoreStartingValues() {
    for (const auto& restore : startingValues()) restore();
}

} // namespace kelmorath
