// A function object that keeps what it calls inside itself instead of on the heap, for work that starts during play,
// where a frame is not to allocate. What it is given must fit in `Capacity` bytes, or the program does not compile.
//
//     InplaceFunction<void(float)> apply = [object, start](float t) { ... };
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

// Holds a callable of any fitting type in its own bytes and forgets the type. The constructor
// leaves two plain function pointers that still know it: `call` runs the callable, and `manage`
// copies, moves or destroys it. Both are null when the function is empty, and both are set while
// `storage` holds a live object; copying, moving and Reset keep to that. This general template has
// no body, so only function signatures, matched by the specialization below, can be used.
template <class Signature, std::size_t Capacity = 96>
class InplaceFunction;

template <class Result, class... Arguments, std::size_t Capacity>
class InplaceFunction<Result(Arguments...), Capacity> {
public:
    InplaceFunction() = default;

    // Its own type is shut out, or copying a non-const InplaceFunction would choose this
    // constructor over the copy constructor and try to store the function inside itself.
    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, InplaceFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Callable>&, Arguments...>)
        InplaceFunction(Callable&& callable) { // NOLINT(google-explicit-constructor): stands in for a lambda
        using Stored = std::decay_t<Callable>;
        static_assert(sizeof(Stored) <= Capacity, "the callable does not fit: give the function more capacity");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        ::new (static_cast<void*>(storage)) Stored(std::forward<Callable>(callable));
        call = [](void* stored, Arguments... arguments) -> Result {
            return (*static_cast<Stored*>(stored))(std::forward<Arguments>(arguments)...);
        };
        // All three branches are compiled for every callable, so it must be copyable even if no
        // copy is ever made: a lambda that captured a unique_ptr is refused.
        manage = [](Operation operation, void* stored, void* into) {
            auto* self = static_cast<Stored*>(stored);
            switch (operation) {
            case Operation::Copy:
                ::new (into) Stored(*self);
                break;
            case Operation::Move:
                ::new (into) Stored(std::move(*self));
                // A move also ends the source's object. Whoever asks for one must then clear the
                // source's pointers, or its destructor would destroy that object a second time.
                self->~Stored();
                break;
            case Operation::Destroy:
                self->~Stored();
                break;
            }
        };
    }

    InplaceFunction(const InplaceFunction& other) : call(other.call), manage(other.manage) {
        if (manage)
            manage(Operation::Copy, const_cast<std::byte*>(other.storage), storage);
    }
    // As this is noexcept, a callable whose own move constructor throws ends the program.
    InplaceFunction(InplaceFunction&& other) noexcept : call(other.call), manage(other.manage) {
        if (manage)
            manage(Operation::Move, other.storage, storage);
        other.call = nullptr;
        other.manage = nullptr;
    }
    InplaceFunction& operator=(const InplaceFunction& other) {
        if (this != &other) {
            // The copy, which may throw, is made first, so a failure leaves the present callable
            // in place.
            InplaceFunction copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        // Without this check Reset would destroy the very callable about to be moved.
        if (this != &other) {
            Reset();
            call = other.call;
            manage = other.manage;
            if (manage)
                manage(Operation::Move, other.storage, storage);
            other.call = nullptr;
            other.manage = nullptr;
        }
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return call != nullptr; }
    // Must not be called while empty, as `call` is then null. The callable is reached as
    // non-const, so a mutable lambda can change its captures even through a const function.
    Result operator()(Arguments... arguments) const {
        return call(const_cast<std::byte*>(storage), std::forward<Arguments>(arguments)...);
    }

private:
    enum class Operation { Copy, Move, Destroy };

    void Reset() {
        if (manage)
            manage(Operation::Destroy, storage, nullptr);
        call = nullptr;
        manage = nullptr;
    }

    // Left uninitialized; `manage` tells whether an object lives here.
    alignas(std::max_align_t) std::byte storage[Capacity];
    Result (*call)(void*, Arguments...) = nullptr;
    void (*manage)(Operation, void*, void*) = nullptr;
};

} // namespace Engine
