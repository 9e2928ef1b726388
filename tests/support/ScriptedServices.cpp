/*
 * The services note each request at once and, as a rule, post the answer to the main thread, after
 * a delay where the script sets one. Script fields read inside a posted answer count as they stand
 * when it runs, so a test can still change them while it waits. The posted answers hold `this` or
 * a reference to its events, so a service must outlive them.
 */
#include "tests/support/ScriptedServices.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Table.h"

namespace Zorvek::Tests {

void ScriptedAds::Initialize() {
    ++initializations;
    MainThread::Post([this] {
        isInitialized = true;
        Initialized();
    });
}

void ScriptedAds::Load(AdFormat format, const std::string& adUnit) {
    loads.emplace_back(format, adUnit);
    MainThread::PostAfter(loadSeconds, [this, format, adUnit] {
        // `fills` is read when the load ends, not when it was asked for.
        if (fills)
            Events(format).Loaded(adUnit);
        else
            Events(format).LoadFailed(adUnit);
    });
}

void ScriptedAds::Show(AdFormat format, const std::string& adUnit) {
    shows.emplace_back(format, adUnit);
    // The outcome is taken from the queue at the call, so showings use up outcomes in the order
    // they were asked for.
    Outcome outcome = Outcome::Watched;
    if (!outcomes.empty()) {
        outcome = outcomes.front();
        outcomes.pop_front();
    }
    AdFormatEvents& events = Events(format);
    // A failed display gives this one event: no revenue, no reward and no Hidden.
    if (outcome == Outcome::DisplayFailed) {
        MainThread::Post([&events, adUnit] { events.DisplayFailed(adUnit); });
        return;
    }
    MainThread::Post([this, &events, adUnit] {
        events.Displayed(adUnit);
        events.RevenuePaid({.adUnitIdentifier = adUnit, .networkName = networkName, .revenue = revenue});
    });
    // For a clicked rewarded ad the order is Displayed and RevenuePaid, then after `showSeconds`
    // Clicked, RewardReceived and Hidden. A cancelled one goes straight to Hidden.
    MainThread::PostAfter(showSeconds, [&events, format, outcome, adUnit] {
        if (outcome == Outcome::Clicked)
            events.Clicked(adUnit);
        if (format == AdFormat::Rewarded && outcome != Outcome::Cancelled)
            events.RewardReceived(adUnit);
        events.Hidden(adUnit);
    });
}

void ScriptedConsentPlatform::Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                                         std::function<void(const std::string&)> onError) {
    ++initializations;
    if (!starts)
        return;
    MainThread::PostAfter(startSeconds, [this, onReady = std::move(onReady), onError = std::move(onError)] {
        // After an error the platform stays uninitialised, and onReady is not called.
        if (error) {
            onError(*error);
            return;
        }
        ConsentReadyStatus status;
        status.isBannerRequiredAtLocation = isConsentRegion;
        status.shouldCollectConsent = isConsentRegion && !Storage::Preferences().Has(AnsweredKey);
        status.consents = answer.consents;
        status.location.countryCode = countryCode;
        isInitialized = true;
        onReady(status);
    });
}

void ScriptedConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    ++layersShown;
    MainThread::PostAfter(answerSeconds, [this, onResponse = std::move(onResponse)] {
        // Stored before the response is given, so a start that ends later no longer asks for
        // consent.
        Storage::Preferences().Set(AnsweredKey, true);
        onResponse(answer);
    });
}

void RecordedAnalytics::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    reports.push_back({name, parameters});
    calls.push_back("report " + name);
}

void RecordedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    ++dependencyChecks;
    if (answersFromWorker) {
        // The join keeps `continuation` alive while the worker uses it by reference. The posted
        // form below runs after this call has returned, so it must own the function.
        std::thread([this, &continuation] { continuation(dependencyStatus); }).join();
        return;
    }
    MainThread::Post([this, continuation = std::move(continuation)] { continuation(dependencyStatus); });
}

void RecordedAnalytics::Init(std::function<void()> onInitialized) {
    ++facebookInits;
    // Held rather than posted, so that a test can choose the moment. The flag turns true only when
    // the posted function runs.
    heldFacebookInit = [this, onInitialized = std::move(onInitialized)] {
        isFacebookInitialized = true;
        onInitialized();
    };
    if (facebookInitCompletes)
        CompleteFacebookInit();
}

void RecordedAnalytics::CompleteFacebookInit() {
    // The exchange empties the holder, so a second call posts nothing.
    if (auto held = std::exchange(heldFacebookInit, nullptr))
        MainThread::Post(std::move(held));
}

std::vector<RecordedAnalytics::Report> RecordedAnalytics::ReportsNamed(std::string_view name) const {
    std::vector<Report> named;
    for (const Report& report : reports) {
        if (report.name == name)
            named.push_back(report);
    }
    return named;
}

} // namespace Zorvek::Tests
