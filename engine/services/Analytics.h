// The outside analytics services, each with just what the game asks of it. Their answers come on the main thread,
// in a later frame than the request.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// One value of a reported event. An empty one holds no value at all.
using AnalyticsValue = std::variant<std::monostate, int, float, double, bool, std::string>;
// Named values in the order they were put in.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Its ordinary text form: 12, 0.5, True, the text itself; empty for no value.
std::string TextOf(const AnalyticsValue& value);

// Event reports with a buffer that the service sends when it likes, or when told.
class AppMetricaService {
public:
    struct Configuration {
        std::string apiKey;
        int sessionTimeoutSeconds = 10;
    };

    virtual ~AppMetricaService() = default;
    static AppMetricaService& Current();
    static void SetCurrent(AppMetricaService* service);

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

// Install attribution and ad revenue.
class AppsFlyerService {
public:
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> additionalParameters;
    };

    virtual ~AppsFlyerService() = default;
    static AppsFlyerService& Current();
    static void SetCurrent(AppsFlyerService* service);

    virtual void SetIsDebug(bool isDebug) = 0;
    // The key is a secret of the game's account: a service never writes it anywhere.
    virtual void InitSdk(const std::string& devKey) = 0;
    virtual void StartSdk() = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

// Events with typed parameters, available once the service has checked what it needs.
class FirebaseService {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnknownError
    };
    struct Parameter {
        std::string name;
        std::variant<double, std::string> value;
    };
    static constexpr const char* PurchaseEventName = "purchase";

    virtual ~FirebaseService() = default;
    static FirebaseService& Current();
    static void SetCurrent(FirebaseService* service);

    // The answer may come on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

std::string NameOf(FirebaseService::DependencyStatus status);

// App activations.
class FacebookService {
public:
    virtual ~FacebookService() = default;
    static FacebookService& Current();
    static void SetCurrent(FacebookService* service);

    virtual bool IsInitialized() const = 0;
    // `onInitialized` comes on the main thread in a later frame.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Engine
