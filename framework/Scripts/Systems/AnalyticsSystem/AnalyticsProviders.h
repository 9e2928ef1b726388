// The providers that pass analytics records on to the outside services. Each subscribes to its provider interface;
// the facebook one receives no records and only reports that the app was opened.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Scripts/Systems/AdvertisingSystem/Events/AdvertisingEvents.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem {

// Event reports. Starts at launch from the service's configuration asset "AppMetrica".
class AppMetricaManager {
public:
    static void Initialize();
    static void SendEvent(const IAppMetricaEvent& data);
};

// The attribution service's key: read from "Analytics System/AppsFlyer". It is a secret of the game's account and is
// never logged.
struct AppsFlyerSettings {
    std::string devKey;

    static void Fields(auto& self, auto field) { field("devKey", self.devKey); }
};

// Attribution and ad revenue. Starts once the consent dialogs are over.
class AppsFlyerManager {
public:
    static void Initialize();
    static void InitializeAppsFlyer();
    static void SendEvent(const IAppsFlyerEvent& data);
    static void SendRevenueEvent(const AdvertisingSystem::Events::AdRevenuePaidEvent& data);
};

// Ad revenue as purchases. Started by the advertising system once the consent dialogs are over; it subscribes when
// the service has found all it needs.
class FirebaseAnalyticsManager {
public:
    static constexpr const char* FirebaseDebugModeKey = "/google/firebase/debug_mode";
    static constexpr const char* MeasurementDebugModeKey = "/google/measurement/debug_mode";

    static void Initialize();
    static void SendRevenueEvent(const IFirebaseEvent& revenueEvent);

private:
    static void CompleteDependencyCheck(FirebaseService::DependencyStatus status);
};

class FacebookManager {
public:
    static void Initialize();
};

// Reports an activation when it is created and whenever the app comes back from a pause.
class FacebookManagerBehaviour : public Behaviour {
public:
    void OnCreate() override { ActivateFacebook(); }
    void OnPause(bool isPaused) override;

    bool isInitializing = false;

private:
    void ActivateFacebook();
};

} // namespace Brantel::Scripts::Systems::AnalyticsSystem
