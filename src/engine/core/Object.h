#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace engine {

/// An owning handle.
template <class T>
using Ref = std::shared_ptr<T>;

/// A handle that only points: it reads as null once its object has gone. Engine thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    Weak(const Ref<U>& object) : object_(object) {}
    Weak(T* object) {
        if (object) object_ = Ref<T>(object->weak_from_this().lock(), object);
    }

    Ref<T> lock() const { return object_.lock(); }
    T* get() const { return lock().get(); }
    explicit operator bool() const { return !object_.expired(); }
    T* operator->() const {
        assert(*this);
        return get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::weak_ptr<T> object_;
};

/// Base of everything that is shared through handles or that callbacks are bound to.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Second phase of creation. Unlike the constructor it may hand out handles to the object.
    virtual bool init() { return true; }
};

/// Constructs and sets up an object; null when the set-up fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    return static_cast<Object&>(*object).init() ? object : nullptr;
}

/// An owning handle to an object that some handle already owns.
template <class T>
Ref<T> retain(T* object) {
    return Weak<T>(object).lock();
}

/// Binds a callback to an object: it keeps the object alive while it runs, and does nothing once the
/// object has gone.
template <class Callback>
auto whileAlive(const Object* owner, Callback callback) {
    return [weak = owner->weak_from_this(), callback = std::move(callback)](auto&&... args) {
        if (const auto alive = weak.lock()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
