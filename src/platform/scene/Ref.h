// A weak reference to a scene object or component: Get() is null once the
// target has been destroyed (or was never set). Copyable, cheap, main thread only.
// Keep one instead of a raw pointer wherever the target may die first.
#pragma once

#include <memory>
#include <type_traits>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T is a GameObject or a Component type; the target's liveness token is shared.
    Ref(T& target) : _target(&target), _token(target.LifeToken()) {}
    Ref(T* target) {
        if (target != nullptr) {
            _target = target;
            _token = target->LifeToken();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _token(other.Token()) {}

    // The target, or null when it was destroyed or never set.
    [[nodiscard]] T* Get() const { return _token.expired() ? nullptr : _target; }
    [[nodiscard]] bool IsAlive() const { return !_token.expired(); }
    explicit operator bool() const { return IsAlive(); }
    // The caller checks IsAlive first.
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        _target = nullptr;
        _token.reset();
    }

    [[nodiscard]] const std::weak_ptr<const void>& Token() const { return _token; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace platform
