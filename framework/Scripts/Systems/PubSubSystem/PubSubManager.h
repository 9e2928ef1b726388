// The event bus: objects that do not know each other exchange messages, keyed by their exact type and delivered at
// once, inside the publishing call.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManagerBehaviour.h"

namespace Brantel::Scripts::Systems::PubSubSystem {

class PubSubManager {
public:
    template <class T>
    using ParameterizedAction = Action<const T&>;

    static void Initialize();

    // A listener is a function, or an owner and its method. It takes the message, or nothing.
    template <class T, class... Listener>
    static void RegisterListener(Listener... listener) {
        SubscribersFor<T, Listener...>().Add({listener...});
    }
    template <class T, class... Listener>
    static void UnregisterListener(Listener... listener) {
        SubscribersFor<T, Listener...>().Remove({listener...});
    }

    // The listeners that take the message come first, then those that take nothing.
    template <class T>
    static void Publish(const T& eventToPublish) {
        ParameterizedSubscribers<T>(eventToPublish);
        NonParameterizedSubscribers<T>();
    }

    // A routine that ends once PublishCoroutineEvent<T> has been called.
    template <class T>
    static RoutineHandle RegisterCoroutineListener() {
        return coroutinesManager->RegisterListener<T>();
    }
    template <class T>
    static void PublishCoroutineEvent() {
        coroutinesManager->PublishEvent<T>();
    }

private:
    template <class Function>
    static constexpr bool TakesNothing(std::type_identity<Function>) {
        return std::invocable<Function>;
    }
    template <class Owner, class Callback>
    static constexpr bool TakesNothing(std::type_identity<Owner>, std::type_identity<Callback>) {
        return std::is_member_function_pointer_v<Callback> ? std::invocable<Callback, Owner> : std::invocable<Callback>;
    }

    template <class T, class... Listener>
    static auto& SubscribersFor() {
        if constexpr (TakesNothing(std::type_identity<Listener>{}...))
            return NonParameterizedSubscribers<T>;
        else
            return ParameterizedSubscribers<T>;
    }

    template <class T>
    static inline Signal<const T&> ParameterizedSubscribers;
    template <class T>
    static inline Signal<> NonParameterizedSubscribers;
    static inline Ref<PubSubManagerBehaviour> coroutinesManager;
};

} // namespace Brantel::Scripts::Systems::PubSubSystem
