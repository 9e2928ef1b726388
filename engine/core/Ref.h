// Handles to things that can be destroyed. Whatever is kept past the current call is a Ref, never a pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Engine {

// Tells whether one Tracked still exists. A default Lifetime belongs to nothing and is never alive.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return slot != nullptr && *slot == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

// The base of everything that a Ref, a tween or an Action can be bound to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    Lifetime Life() const { return life; }

protected:
    Tracked();
    ~Tracked();

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef();

// Reads as empty once its target is gone. Following an empty Ref throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), life(target.Life()) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifetime{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive())
            ThrowEmptyRef();
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Lifetime life;
};

// A reference that a builder has to supply: leaving it out of a designated initialiser does not compile.
template <class T>
class Required : public Ref<T> {
public:
    Required(T& target) : Ref<T>(target) {}
};

} // namespace Engine
