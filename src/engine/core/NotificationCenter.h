#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

namespace engine {

/// Named events. An observer whose target has gone is never called, so destructors need not remove
/// theirs. During a post, an observer that is removed is not called and one that is added waits for the
/// next post. Engine thread only.
class NotificationCenter : public Singleton<NotificationCenter> {
public:
    /// The object is valid only during the call; read it with `std::any_cast<T>(&object)`.
    using Handler = std::function<void(const std::any& object)>;

    /// Replaces the target's earlier registration of the same name.
    void addObserver(const Object* target, std::string_view name, Handler handler);
    /// The same, for a handler that does not look at the object.
    void addObserver(const Object* target, std::string_view name, std::function<void()> handler);

    void removeObserver(const Object* target, std::string_view name);
    void removeAllObservers(const Object* target);

    void post(std::string_view name, const std::any& object = {});

private:
    struct Observer {
        Weak<const Object> target;
        Handler handler;
    };
    using Observers = std::vector<Ref<Observer>>;

    static void remove(Observers& observers, const Object* target);

    std::map<std::string, Observers, std::less<>> observers_;
};

}  // namespace engine
