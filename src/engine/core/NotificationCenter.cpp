/*
 * Keeps a list of observers for each name and calls them in the order they registered. The records
 * are shared, so a post can walk a copy of the list while handlers add and remove observers.
 * Removal clears the target in the shared record, which the copy sees too.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

void NotificationCenter::addObserver(const Object* target, std::string_view name, Handler handler) {
    Observers& observers = observers_[std::string(name)];
    remove(observers, target);
    observers.push_back(std::make_shared<Observer>(Observer{target, std::move(handler)}));
}

void NotificationCenter::addObserver(const Object* target, std::string_view name,
                                     std::function<void()> handler) {
    addObserver(target, name, [handler = std::move(handler)](const std::any&) { handler(); });
}

void NotificationCenter::removeObserver(const Object* target, std::string_view name) {
    if (const auto found = observers_.find(name); found != observers_.end()) remove(found->second, target);
}

void NotificationCenter::removeAllObservers(const Object* target) {
    for (auto& [name, observers] : observers_) remove(observers, target);
}

void NotificationCenter::post(std::string_view name, const std::any& object) {
    const auto found = observers_.find(name);
    if (found == observers_.end()) return;
    for (const auto& observer : Observers(found->second)) {
        // Locked for the whole call, so that a handler which drops the last other handle does not
        // destroy its target midway.
        if (const auto alive = observer->target.lock()) observer->handler(object);
    }
}

void NotificationCenter::remove(Observers& observers, const Object* target) {
    // Cleared as well as erased, because a post under way works on a copy of the list.
    for (const auto& observer : observers) {
        if (observer->target == target) observer->target = nullptr;
    }
    // This also sweeps out observers of other targets that have gone.
    std::erase_if(observers, [](const auto& observer) { return !observer->target; });
}

}  // namespace engine
