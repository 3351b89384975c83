/*
 * Passes each log line to one replaceable sink, with a mutex around both the call and the swap.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

void writeToStandardError(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("MAREVANE_VERBOSE") != nullptr;
    if (level == LogLevel::Info && !verbose) return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::mutex sinkMutex;
LogSink currentSink = writeToStandardError;

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    // The mutex is not recursive and is held during the call, so a sink must not log or set a
    // sink. An empty sink drops the line.
    if (currentSink) currentSink(level, line);
}

}  // namespace engine
