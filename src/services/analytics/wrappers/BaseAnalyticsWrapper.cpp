/*
 * Routes each public call by one question: has the SDK finished starting? If so, the call goes to
 * the matching Internal operation; if not, events are queued and the rest is dropped. The start-up
 * object's Initialized event later either replays the queues or clears them. Initialize must run
 * for that event to be heard, and Dispose ends the subscription.
 */
#include "services/analytics/wrappers/BaseAnalyticsWrapper.h"

#include <fmt/format.h>

namespace Dravik::Analytics {
namespace {

constexpr std::string_view NotInitialized = "SDK was not initialized.";
constexpr std::string_view NotImplemented = "Not implemented.";

}  // namespace

// The cache container is built from _name, so _name must stay declared before it in the class.
BaseAnalyticsWrapper::BaseAnalyticsWrapper(EAnalytic analytic, std::string_view className,
                                           ISdkInitializer& sdkInitializer, std::size_t cacheCapacity)
    : _analytic(analytic),
      _name(EAnalyticName(analytic)),
      _className(className),
      _sdkInitializer(sdkInitializer),
      _eventsCacheContainer(_name, cacheCapacity) {}

void BaseAnalyticsWrapper::Initialize() {
    _initializedSubscription =
        _sdkInitializer.Initialized.Subscribe([this](bool success) { OnSdkInitialized(success); });
}

void BaseAnalyticsWrapper::Dispose() {
    // The handler captures this, so the subscription must end before the wrapper is destroyed.
    _sdkInitializer.Initialized.Unsubscribe(_initializedSubscription);
    _initializedSubscription = 0;
}

void BaseAnalyticsWrapper::OnSdkInitialized(bool success) {
    if (success) {
        // The replay checks IsInitialized again, so the start-up object must already report true
        // when it raises the event; otherwise the events stay queued.
        TrackAllCachedEvents();
        return;
    }
    // Counted before Clear, because the warning needs the number: 3 plain events and 2 with data
    // give "5 cached events dropped".
    std::size_t cached =
        _eventsCacheContainer.CachedEventsCount() + _eventsCacheContainer.CachedEventsWithDataCount();
    if (cached > 0) {
        // Nothing will ever send them; say so instead of holding them for the rest of the run.
        _eventsCacheContainer.Clear();
        Warn("TrackAllCachedEvents", fmt::format("SDK failed to start, {} cached events dropped", cached));
    }
}

void BaseAnalyticsWrapper::Warn(std::string_view operation, std::string_view text) const {
    platform::Log::Warning(_name, operation, text);
}

void BaseAnalyticsWrapper::Info(std::string_view operation, std::string_view text) const {
    platform::Log::Info(_name, operation, text);
}

bool BaseAnalyticsWrapper::TrackEvent(std::string_view eventName) {
    if (IsInitialized()) {
        return TrackEventInternal(eventName);
    }
    _eventsCacheContainer.Enqueue(eventName);
    Warn("TrackEvent", NotInitialized);
    // True here means queued, not sent; a later failed start can still drop the event.
    return true;
}

bool BaseAnalyticsWrapper::TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) {
    if (IsInitialized()) {
        return TrackEventInternal(eventName, eventsData);
    }
    _eventsCacheContainer.Enqueue(eventName, eventsData);
    Warn("TrackEvent", NotInitialized);
    return true;
}

void BaseAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData) {
    if (IsInitialized()) {
        TrackAdvRevenueInternal(eventData);
        return;
    }
    Warn("TrackAdvRevenue", NotInitialized);
}

bool BaseAnalyticsWrapper::TrackIapRevenue(const IapRevenueAnalyticsEventData& eventData) {
    if (IsInitialized()) {
        return TrackIapRevenueInternal(eventData);
    }
    Warn("TrackIapRevenue", NotInitialized);
    // Purchases are not queued, so false tells the caller that this one was not delivered.
    return false;
}

void BaseAnalyticsWrapper::FlushBuffer() {
    if (IsInitialized()) {
        FlushBufferInternal();
        return;
    }
    Warn("FlushBuffer", NotInitialized);
}

void BaseAnalyticsWrapper::TrackAllCachedEvents() {
    // Needed because this method is public and can be called before start-up has finished.
    if (!IsInitialized()) {
        Warn("TrackAllCachedEvents", NotInitialized);
        return;
    }
    if (_eventsCacheContainer.CachedEventsCount() > 0) {
        auto events = _eventsCacheContainer.TakeCachedEvents();
        Info("TrackCachedEvents", std::to_string(events.size()));
        for (const std::string& eventName : events) {
            // The result is ignored: an event the SDK refuses during the replay is not queued
            // again.
            TrackEventInternal(eventName);
        }
    }
    if (_eventsCacheContainer.CachedEventsWithDataCount() > 0) {
        auto events = _eventsCacheContainer.TakeCachedEventsWithData();
        Info("TrackCachedEventsWithData", std::to_string(events.size()));
        for (const auto& cached : events) {
            // A cached entry holds a single record, while the Internal operation takes a view of
            // record pointers, so the local pointer serves as an array of one.
            const IAnalyticsEventData* record = &cached.EventsData;
            TrackEventInternal(cached.EventName, AnalyticsEventsView(&record, 1));
        }
    }
}

// These defaults stand in for operations a subclass does not override; those with a result return
// false, so the caller sees the call as not accepted.
bool BaseAnalyticsWrapper::TrackEventInternal(std::string_view) {
    Warn("TrackEventInternal", NotImplemented);
    return false;
}

bool BaseAnalyticsWrapper::TrackEventInternal(std::string_view, AnalyticsEventsView) {
    Warn("TrackEventInternal", NotImplemented);
    return false;
}

void BaseAnalyticsWrapper::TrackAdvRevenueInternal(const AdRevenueAnalyticsEventData&) {
    Warn("TrackAdvRevenueInternal", NotImplemented);
}

bool BaseAnalyticsWrapper::TrackIapRevenueInternal(const IapRevenueAnalyticsEventData&) {
    Warn("TrackIapRevenueInternal", NotImplemented);
    return false;
}

void BaseAnalyticsWrapper::FlushBufferInternal() {
    Warn("FlushBufferInternal", NotImplemented);
}

}  // namespace Dravik::Analytics
