// The switchboard between the code that reports analytics records and the providers that pass them on. A provider
// subscribes to a provider interface; a record reaches every provider subscribed to an interface that the record's
// type, as named at the call, carries.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsSettings.h"
#include "framework/Scripts/Systems/AnalyticsSystem/Interfaces/IAnalyticsEvent.h"

#include <concepts>

namespace Brantel::Scripts::Systems::AnalyticsSystem {

using namespace Interfaces;

template <class T>
concept ProviderInterface = std::same_as<T, IAppMetricaEvent> || std::same_as<T, IAppsFlyerEvent> ||
    std::same_as<T, IFirebaseEvent> || std::same_as<T, ITenjinEvent>;

class AnalyticsManager {
public:
    static void Initialize();

    // Providers subscribe for the whole run, in the order they will be called.
    template <ProviderInterface T>
    static void Subscribe(Action<const T&> subscriber) {
        Subscribers<T>.Add(std::move(subscriber));
    }

    // A record sent before a provider has subscribed does not reach that provider later.
    template <std::derived_from<IAnalyticsEvent> T>
    static void SendEvent(const T& eventData) {
        Route<IAppMetricaEvent>(eventData);
        Route<IAppsFlyerEvent>(eventData);
        Route<IFirebaseEvent>(eventData);
        Route<ITenjinEvent>(eventData);
        if (settings.DebugMode() && Log::IsEnabled())
            DebugEvent(eventData);
    }

    // "Analytics Event Name: ...", the provider interfaces the record carries, and one line for each parameter.
    static std::string DebugText(const IAnalyticsEvent& data);
    static void DebugEvent(const IAnalyticsEvent& data);

private:
    template <class Interface, class T>
    static void Route(const T& eventData) {
        if constexpr (std::derived_from<T, Interface>)
            Subscribers<Interface>(eventData);
    }

    template <ProviderInterface T>
    static inline Signal<const T&> Subscribers;
    static inline AnalyticsSettings settings;
};

} // namespace Brantel::Scripts::Systems::AnalyticsSystem
