#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace kelmorath {

/// Hands a line to the host or, before there is one, to the standard error.
void writeLog(const std::string& line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kelmorath
