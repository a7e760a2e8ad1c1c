#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Vantor {

/// True for as long as its owner exists.
using Lifeline = std::shared_ptr<const bool>;

/// Base of anything that a `Ref` can point to or that can own an event handler.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    Lifeline GetLifeline() const { return alive; }

protected:
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullReference();

/// A weak handle: reads as null once its target is removed, and throws rather than dangle. `T` may be incomplete
/// where the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), lifeline(object ? object->GetLifeline() : nullptr) {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), lifeline(other.lifeline) {}

    T* Get() const { return lifeline && *lifeline ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowNullReference();
        return *object;
    }

    /// It pointed at something that has since been removed.
    bool IsExpired() const { return lifeline && !*lifeline; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    Lifeline lifeline;
};

} // namespace Vantor
