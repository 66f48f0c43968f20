// The base of the analytics wrappers: it follows its SDK's start-up object and keeps what arrives
// too early. Before the SDK has finished starting, events are cached (WrapperEventsCacheContainer)
// and ad revenue, purchase revenue and flushes are dropped with a warning; once the SDK reports a
// successful start the cache is replayed, events without records first, each queue in arrival order.
// After a failed start the cache is dropped with a warning (it could never be sent) and later calls
// go straight to the SDK, whose refusals are logged.
//
// Subclasses implement the Internal operations they support (the others warn "Not implemented.")
// and run every SDK call through Guarded, which turns a throw or a refusal into one error line
// "<Class>->Operation: [reason]" and a false result. Wrappers are bound single in the app container
// and subscribe to their start-up object in Initialize. Main thread only.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/di/Hooks.h"
#include "services/analytics/core/IAnalyticsWrapper.h"
#include "services/analytics/wrappers/ISdkInitializer.h"
#include "services/analytics/wrappers/WrapperEventsCacheContainer.h"

namespace Dravik::Analytics {

class BaseAnalyticsWrapper : public IAnalyticsWrapper,
                             public platform::di::IInitializable,
                             public platform::di::IDisposable {
public:
    BaseAnalyticsWrapper(EAnalytic analytic, std::string_view className, ISdkInitializer& sdkInitializer,
                         std::size_t cacheCapacity = WrapperEventsCacheContainer::DefaultCapacity);
    BaseAnalyticsWrapper(const BaseAnalyticsWrapper&) = delete;
    BaseAnalyticsWrapper& operator=(const BaseAnalyticsWrapper&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] EAnalytic Analytic() const final { return _analytic; }
    [[nodiscard]] bool IsInitialized() const final { return _sdkInitializer.IsInitialized(); }
    [[nodiscard]] bool IsInitializedSuccess() const final {
        return _sdkInitializer.IsInitialized() && _sdkInitializer.IsInitializedSuccess();
    }

    bool TrackEvent(std::string_view eventName) final;
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) final;
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData) final;
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData& eventData) final;
    void FlushBuffer() final;

    // Sends every cached event to the SDK; warns and does nothing before the SDK has started.
    void TrackAllCachedEvents();
    [[nodiscard]] const WrapperEventsCacheContainer& EventsCache() const { return _eventsCacheContainer; }

protected:
    virtual bool TrackEventInternal(std::string_view eventName);
    virtual bool TrackEventInternal(std::string_view eventName, AnalyticsEventsView eventsData);
    virtual void TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData& eventData);
    virtual bool TrackIapRevenueInternal(const IapRevenueAnalyticsEventData& eventData);
    virtual void FlushBufferInternal();

    // "<BIT>->operation: text" at warning or info level.
    void Warn(std::string_view operation, std::string_view text) const;
    void Info(std::string_view operation, std::string_view text) const;

    // Runs one SDK call that returns whether it was accepted.
    template <class F>
    bool Guarded(std::string_view operation, F&& call) {
        try {
            if (call()) {
                return true;
            }
            platform::Log::Error(_className, operation, "[the SDK refused the call]");
        } catch (const std::exception& error) {
            platform::Log::Error(_className, operation, std::string("[") + error.what() + "]");
            platform::Log::Exception(error);
        }
        return false;
    }

private:
    void OnSdkInitialized(bool success);

    EAnalytic _analytic;
    std::string _name;
    std::string _className;
    ISdkInitializer& _sdkInitializer;
    WrapperEventsCacheContainer _eventsCacheContainer;
    platform::SubscriptionId _initializedSubscription = 0;
};

}  // namespace Dravik::Analytics
