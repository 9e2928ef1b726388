// An analytics record names its event and its parameters; the provider interfaces it also carries decide which
// outside services receive it.
#pragma once

#include "engine/services/Analytics.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem::Interfaces {

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string GetEventName() const = 0;
    // A new table on every call, in the record's parameter order.
    virtual AnalyticsParameters GetEventParameters() const = 0;
};

class IAppMetricaEvent : public virtual IAnalyticsEvent {
public:
    // False: the report is sent at once rather than with the service's next batch.
    virtual bool GetCanSendEventsBuffer() const = 0;
};

class IAppsFlyerEvent : public virtual IAnalyticsEvent {};
class IFirebaseEvent : public virtual IAnalyticsEvent {};
// Declared for a service that the game does not use: no provider takes it and no record carries it.
class ITenjinEvent : public virtual IAnalyticsEvent {};

} // namespace Brantel::Scripts::Systems::AnalyticsSystem::Interfaces
