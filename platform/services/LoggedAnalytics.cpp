/*
 * Answers for several analytics services by writing reports to the log, with two flags as its only
 * state. SetIsDebug decides whether StartSdk writes its line, and Init raises the flag behind
 * IsInitialized. The calls that take a callback post it to the main thread and do not run it
 * themselves.
 */
#include "platform/services/LoggedAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace Engine::Services {

namespace {

// The separator is left out while the text is still empty, so a=x and b=y become "a=x, b=y", and
// no parameters give an empty string.
std::string Listed(const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters)
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", key, TextOf(value));
    return text;
}

} // namespace

void LoggedAnalytics::Activate(const AppMetricaService::Configuration&) {
    Log::Info("Analytics: event reports started");
}

void LoggedAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Log::Info("Analytics: event \"{}\" ({})", name, Listed(parameters));
}

// Events are logged as they are reported, so no buffer waits to be sent.
void LoggedAnalytics::SendEventsBuffer() {}

void LoggedAnalytics::InitSdk(const std::string& devKey) {
    // The key itself is a secret and stays out of the log.
    Log::Info("Analytics: attribution set up {}", devKey.empty() ? "without a key" : "with its key");
}

void LoggedAnalytics::StartSdk() {
    if (isAttributionDebug)
        Log::Info("Analytics: attribution started");
}

void LoggedAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    Log::Info("Analytics: ad revenue {} {} from {} through {}", revenue.revenue, revenue.currency,
              revenue.monetizationNetwork, revenue.mediationNetwork);
}

void LoggedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    // Nothing is checked; the answer is Available each time.
    MainThread::Post([continuation = std::move(continuation)] { continuation(DependencyStatus::Available); });
}

void LoggedAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string text;
    for (const Parameter& parameter : parameters) {
        // A value that is not a double is read as a string, and std::get throws for any other
        // type, so a further alternative would need its own branch here.
        const std::string value = std::holds_alternative<double>(parameter.value)
                                      ? fmt::format("{}", std::get<double>(parameter.value))
                                      : std::get<std::string>(parameter.value);
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", parameter.name, value);
    }
    Log::Info("Analytics: typed event \"{}\" ({})", name, text);
}

void LoggedAnalytics::Init(std::function<void()> onInitialized) {
    MainThread::Post([this, onInitialized = std::move(onInitialized)] {
        // Raised before the callback, so that onInitialized already finds IsInitialized true.
        isFacebookInitialized = true;
        onInitialized();
    });
}

void LoggedAnalytics::ActivateApp() {
    Log::Info("Analytics: app activated");
}

} // namespace Engine::Services
