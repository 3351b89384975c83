/*
 * Runs each frame in three passes: steps, timers, then work handed over. Steps and timers are
 * shared entries with a weak owner. Cancelling only clears the owner, and the entry leaves its
 * list when the next pass over it begins. A pass walks a copy, so callbacks may schedule and
 * cancel. The mutex guards the handed-over work alone.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scheduler::scheduleUpdate(const Object* owner, int priority, Step step) {
    unscheduleUpdate(owner);
    // Finds the place after equal priorities: a new 5 among 0, 5, 9 goes before the 9. Inserting
    // there keeps the list sorted, as the search requires.
    const auto place = std::ranges::upper_bound(steps_, priority, {}, &Entry::priority);
    steps_.insert(place, std::make_shared<Entry>(Entry{owner, std::move(step), priority}));
}

void Scheduler::unscheduleUpdate(const Object* owner) {
    if (Entry* step = find(steps_, owner, "")) step->owner = nullptr;
}

void Scheduler::schedule(const Object* owner, std::string_view key, float interval, Step timer) {
    unschedule(owner, key);
    timers_.push_back(std::make_shared<Entry>(
        Entry{.owner = owner, .callback = std::move(timer), .key = std::string(key), .interval = interval}));
}

void Scheduler::unschedule(const Object* owner, std::string_view key) {
    if (Entry* timer = find(timers_, owner, key)) timer->owner = nullptr;
}

void Scheduler::performOnEngineThread(std::function<void()> work) {
    const std::lock_guard lock(handOverMutex_);
    handedOver_.push_back(std::move(work));
}

void Scheduler::update(float seconds) {
    forEachLive(steps_, [&](const Entry& step) { step.callback(seconds); });
    forEachLive(timers_, [&](Entry& timer) {
        timer.elapsed += seconds;
        // Fires at most once a frame and restarts from 0: with an interval of 1 and frames of 0.4,
        // the third frame passes 1.2.
        if (timer.elapsed >= timer.interval)
            timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    });
    // The list is taken before it runs, so work that hands over more neither blocks on the mutex
    // nor extends this frame.
    for (const auto& work : takeHandedOver()) work();
}

void Scheduler::clear() {
    // Taken out first: what a callback holds may call back here as it goes.
    const auto dropped = std::tuple(std::exchange(steps_, {}), std::exchange(timers_, {}), takeHandedOver());
}

std::vector<std::function<void()>> Scheduler::takeHandedOver() {
    const std::lock_guard lock(handOverMutex_);
    return std::exchange(handedOver_, {});
}

Scheduler::Entry* Scheduler::find(const Entries& entries, const Object* owner, std::string_view key) {
    const auto found = std::ranges::find_if(
        entries, [&](const auto& entry) { return entry->owner == owner && entry->key == key; });
    return found == entries.end() ? nullptr : found->get();
}

template <class Visit>
void Scheduler::forEachLive(Entries& entries, Visit visit) {
    std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    for (const auto& entry : Entries(entries)) {
        // Checked at each turn, because an earlier callback in the pass may have cancelled this
        // entry. The lock keeps the owner alive during the visit.
        if (const auto alive = entry->owner.lock()) visit(*entry);
    }
}

}  // namespace engine
