#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Runs `release` when the director ends. The last one registered runs first.
void atShutdown(std::function<void()> release);
void runShutdownHandlers();

/// Gives `T` a `getInstance`. The instance is made on first use (on the engine thread), stored before
/// its `init` runs, and lives as long as the director, so one process can run the game many times.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (!instance()) {
            instance() = std::make_shared<T>();
            if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*instance()).init();
            // After the set-up, so that the services it fetched outlive it.
            atShutdown([] { instance().reset(); });
        }
        return *instance();
    }

private:
    static Ref<T>& instance() {
        static Ref<T> object;
        return object;
    }
};

}  // namespace engine
