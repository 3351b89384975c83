#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "monkey/Violation.h"

namespace marevane::test {

/// Takes over the log. The game may warn of a full disk; any other warning, such as a missing picture or a
/// save file that it cannot read back, is a fault.
class Complaints {
public:
    Complaints()
        : previous_(engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Warning || line.starts_with("Could not save")) return;
              const std::scoped_lock lock(mutex_);
              warning_ = line;
          })) {}
    ~Complaints() { engine::setLogSink(std::move(previous_)); }

    void check() {
        const std::scoped_lock lock(mutex_);
        require(warning_.empty(), "the game warns: {}", warning_);
    }

private:
    std::mutex mutex_;  ///< The save's writer logs too.
    std::string warning_;
    engine::LogSink previous_;
};

}  // namespace marevane::test
