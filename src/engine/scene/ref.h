// Weak handles: a `Ref` reads as empty once the `Object` it points to is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace pup {

// Anything that can be pointed to by a Ref or own a subscription.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    // Empties every Ref ahead of the destructor, for objects whose memory outlasts them by a moment.
    void Expire() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// T may be only declared wherever a Ref is merely held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef();
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

using Action = std::function<void()>;

// A callback that runs a method with the given arguments, and does nothing once its object is gone.
template <class T, class Method, class... Arguments>
Action Call(T& object, Method method, Arguments... arguments) {
    return [target = Ref<T>(object), method, arguments...] {
        if (target) std::invoke(method, *target, arguments...);
    };
}

}  // namespace pup
