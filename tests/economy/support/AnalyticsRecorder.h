// The analytics facade over one recording back end that takes every mask, for tests that check
// which events the economy and the skins send, with their parameters as text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"

namespace economy_testing {

struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

class RecordingWrapper final : public Dravik::Analytics::IAnalyticsWrapper {
public:
    [[nodiscard]] Dravik::Analytics::EAnalytic Analytic() const override {
        return Dravik::Analytics::EAnalytic::CLOUD;
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool TrackEvent(std::string_view eventName) override {
        sent.push_back({std::string(eventName), {}});
        return true;
    }
    bool TrackEvent(std::string_view eventName, Dravik::Analytics::AnalyticsEventsView eventsData) override {
        Dravik::Analytics::AnalyticsParameters data;
        Dravik::Analytics::AnalyticsEventsExtensions::GetData(eventsData, data);
        SentEvent event{std::string(eventName), {}};
        for (const auto& entry : data) {
            event.parameters[entry.name] = Dravik::Analytics::ToText(entry.value);
        }
        sent.push_back(event);
        return true;
    }
    void TrackAdvRevenue(const Dravik::Analytics::AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const Dravik::Analytics::IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}

    // The events of that name, in order.
    [[nodiscard]] std::vector<SentEvent> Named(const std::string& name) const {
        std::vector<SentEvent> events;
        for (const SentEvent& event : sent) {
            if (event.name == name) {
                events.push_back(event);
            }
        }
        return events;
    }

    std::vector<SentEvent> sent;
};

class AnalyticsRecorder {
public:
    // Binds the facade, its common-parameters controller and the collector and booster trackers.
    void Bind(platform::di::Container& container) {
        container.Bind<Dravik::Analytics::Analytic>().FromInstance(analytic);
        container.Bind<Dravik::Analytics::CommonEventsDataController>().FromInstance(common);
        container.Bind<Dravik::Analytics::CollectorAnalytics>().AsSingle();
        container.Bind<Dravik::Analytics::BoostersAnalytics>().AsSingle();
    }

    platform::Clock clock;
    RecordingWrapper wrapper;
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&wrapper};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, clock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
};

}  // namespace economy_testing
