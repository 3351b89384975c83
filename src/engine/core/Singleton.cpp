#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& shutdownHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

}  // namespace

void atShutdown(std::function<void()> release) {
    shutdownHandlers().push_back(std::move(release));
}

void runShutdownHandlers() {
    // A destructor may still ask for a service, which then registers again.
    auto& handlers = shutdownHandlers();
    while (!handlers.empty()) {
        const auto release = std::move(handlers.back());
        handlers.pop_back();
        release();
    }
}

}  // namespace engine
