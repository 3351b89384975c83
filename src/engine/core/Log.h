#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

/// Returns the sink it replaces. The first one writes warnings to standard error, and the other lines
/// too when MAREVANE_VERBOSE is set. Sinks are called one at a time, on the thread that logs.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
