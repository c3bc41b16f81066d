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

/// The same for a global that owns memory, such as text or a list, which is never destroyed: the frame loop may still
/// be using it while the process exits. Defined as
///     inline std::string& Path = startsAtForever<std::string>({});
template <class T>
T& startsAtForever(std::type_identity_t<T> value) {
    T& global = *new T(value);
    startsAt(global, std::move(value));
    return global;
}

/// As in a fresh process: for a host that starts a game afresh in the same one.
inline void restoreStartingValues() {
    for (const auto& restore : startingValues()) restore();
}

} // namespace kelmorath
