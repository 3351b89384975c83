#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Per-frame steps, repeating timers and work from other threads. Entries end with their owner; one
/// added while its kind is being run starts at the next frame.
class Scheduler {
public:
    using Step = std::function<void(float seconds)>;

    /// Lower priorities run first, equal ones in the order scheduled. Replaces the owner's earlier step.
    void scheduleUpdate(const Object* owner, int priority, Step step);
    void unscheduleUpdate(const Object* owner);

    /// Calls `timer` every `interval` seconds with the time since its last call. Replaces the owner's
    /// earlier timer of that key.
    void schedule(const Object* owner, std::string_view key, float interval, Step timer);
    void unschedule(const Object* owner, std::string_view key);

    /// Runs `work` at the end of a frame, in the order handed over. The one operation for any thread.
    void performOnEngineThread(std::function<void()> work);

    /// Steps, then timers, then the work handed over.
    void update(float seconds);

    /// Drops everything without running it.
    void clear();

private:
    struct Entry {
        Weak<const Object> owner;  ///< Null once the entry is cancelled.
        Step callback;
        int priority = 0;
        std::string key;
        float interval = 0;
        double elapsed = 0;
    };
    using Entries = std::vector<Ref<Entry>>;

    std::vector<std::function<void()>> takeHandedOver();
    static Entry* find(const Entries& entries, const Object* owner, std::string_view key);
    template <class Visit>
    static void forEachLive(Entries& entries, Visit visit);

    Entries steps_;
    Entries timers_;
    std::mutex handOverMutex_;
    std::vector<std::function<void()>> handedOver_;
};

}  // namespace engine
