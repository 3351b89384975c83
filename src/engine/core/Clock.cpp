/*
 * Reads the system's wall clock, which can jump when the time is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
