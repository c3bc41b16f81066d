#pragma once

#include "engine/locale.h"

#include <fmt/core.h>

#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace kelmorath {

/// Starts one of the engine's threads. Where the system has none to give, as under a limit on processes, the error
/// says which thread could not be started, and keeps the system's code. The thread runs in the C locale, as the game
/// does on a host's threads: a new one would start in the process's.
template <class Function>
std::jthread startThread(std::string_view what, Function&& function) {
    try {
        return std::jthread([function = std::forward<Function>(function)](const std::stop_token& stop) mutable {
            const CLocale cLocale;
            function(stop);
        });
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), fmt::format("cannot start {}", what));
    }
}

} // namespace kelmorath
