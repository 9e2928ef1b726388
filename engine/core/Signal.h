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

    // `callback` is a method of `owner`, or a lambda that may use the owner. A method is called through what
    // identifies it, so that such an action allocates nothing.
    template <std::derived_from<Tracked> Owner, class Callback>
    Action(Owner* owner, Callback callback) : ownerLife(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            Identify(owner, callback);
            method = [](const Identity& identity, Args... args) {
                Callback stored;
                std::memcpy(&stored, identity.function.data(), sizeof stored);
                (static_cast<Owner*>(const_cast<void*>(identity.owner))->*stored)(args...);
            };
        } else {
            call = std::move(callback);
        }
    }

    void operator()(Args... args) const {
        if (!*this)
            return;
        if (method)
            method(*identity, args...);
        else
            call(args...);
    }
    explicit operator bool() const { return (method || call) && (!ownerLife || ownerLife->IsAlive()); }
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
    void (*method)(const Identity&, Args...) = nullptr;
    std::optional<Lifetime> ownerLife;
    std::optional<Identity> identity;
};

// Calls its handlers in order of subscription. A raise works on the list as it was when the raise began, may nest,
// and allocates nothing. A change while no raise is under way changes the list in place, so that subscribing and
// leaving again allocate nothing once the list has room.
template <class... Args>
class Signal {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) { Editable().push_back(std::move(handler)); }
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        Add(Handler(owner, std::move(callback)));
    }

    // Takes out the last registration of the handler.
    void Remove(const Handler& handler) {
        std::vector<Handler>& list = Editable();
        for (auto it = list.end(); it != list.begin();) {
            if (*--it == handler) {
                list.erase(it);
                break;
            }
        }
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
    // The living handlers, to change: the list itself, or a copy of it while a raise walks the list.
    std::vector<Handler>& Editable() {
        if (handlers && handlers.use_count() == 1) {
            std::erase_if(*handlers, [](const Handler& handler) { return !handler; });
            return *handlers;
        }
        auto copy = std::make_shared<std::vector<Handler>>();
        if (handlers) {
            for (const Handler& handler : *handlers) {
                if (handler)
                    copy->push_back(handler);
            }
        }
        handlers = std::move(copy);
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

} // namespace Engine
