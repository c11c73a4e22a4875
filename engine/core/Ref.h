#pragma once
// Weak handles. A component refers to objects and components it does not own through a Ref,
// which reads as null as soon as its target is destroyed, so a stale reference can never be
// followed into freed memory.
#include <memory>

namespace wd {

/// The token every scene object and component carries; a Ref watches it.
using LifeToken = std::shared_ptr<const bool>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Takes any object or component (or nullptr) that exposes `Life()`.
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = target->Life();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Token()) {}

    /// The target, or nullptr once it has been destroyed (or if never set).
    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    std::weak_ptr<const bool> Token() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace wd
