// Callbacks: an Action is one, a Signal is a list of them that is raised as a whole.
#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A callback that does nothing when it is empty or once its owner is gone. Actions made from the same function, or
// from the same method of the same object, are equal; one made from a lambda equals nothing.
template <class... Args>
class Action {
public:
    Action() = default;

    template <class Function>
    requires(!std::same_as<Function, Action> && std::invocable<Function&, Args...>) Action(Function function)
        : call(function) {
        if constexpr (std::is_pointer_v<Function>)
            Identify(nullptr, function);
    }

    // `callback` is a method of `owner`, or a lambda that may use the owner.
    template <std::derived_from<Tracked> Owner, class Callback>
    Action(Owner* owner, Callback callback) : ownerLife(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            call = [owner, callback](Args... args) { (owner->*callback)(args...); };
            Identify(owner, callback);
        } else {
            call = std::move(callback);
        }
    }

    void operator()(Args... args) const {
        if (*this)
            call(args...);
    }
    explicit operator bool() const { return call && (!ownerLife || ownerLife->IsAlive()); }
    bool operator==(const Action& other) const { return identity && identity == other.identity; }

private:
    struct Identity {
        const void* owner;
        std::array<std::byte, 2 * sizeof(void*)> function{};
        bool operator==(const Identity&) const = default;
    };

    template <class Pointer>
    void Identify(const void* owner, Pointer function) {
        static_assert(sizeof function <= sizeof(Identity::function));
        identity = Identity{owner};
        std::memcpy(identity->function.data(), &function, sizeof function);
    }

    std::function<void(Args...)> call;
    std::optional<Lifetime> ownerLife;
    std::optional<Identity> identity;
};

// Calls its handlers in order of subscription. A raise works on the list as it was when the raise began, may nest,
// and allocates nothing.
template <class... Args>
class Signal {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        auto next = CopyOfLiving();
        next->push_back(std::move(handler));
        handlers = std::move(next);
    }
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        Add(Handler(owner, std::move(callback)));
    }

    // Takes out the last registration of the handler.
    void Remove(const Handler& handler) {
        auto next = CopyOfLiving();
        for (auto it = next->end(); it != next->begin();) {
            if (*--it == handler) {
                next->erase(it);
                break;
            }
        }
        handlers = std::move(next);
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    void Clear() { handlers.reset(); }
    bool IsEmpty() const { return !handlers || handlers->empty(); }

    void operator()(Args... args) const {
        if (const auto snapshot = handlers) {
            for (const Handler& handler : *snapshot)
                handler(args...);
        }
    }

private:
    std::shared_ptr<std::vector<Handler>> CopyOfLiving() const {
        auto copy = std::make_shared<std::vector<Handler>>();
        if (handlers) {
            for (const Handler& handler : *handlers) {
                if (handler)
                    copy->push_back(handler);
            }
        }
        return copy;
    }

    std::shared_ptr<const std::vector<Handler>> handlers;
};

} // namespace Engine
