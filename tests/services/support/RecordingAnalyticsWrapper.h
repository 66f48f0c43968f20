// An analytics back end for tests: always initialised, it records every event with its parameters as
// text, and every ad revenue.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/core/IAnalyticsWrapper.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"

namespace Dravik::Analytics::Testing {

// One recorded event. The map orders parameters by name, so the order in which they were sent is
// not kept.
struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

class RecordingAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    // The bit is what Analytic reports, so a test can let this recorder stand for another back
    // end.
    explicit RecordingAnalyticsWrapper(EAnalytic bit = EAnalytic::CLOUD) : _bit(bit) {}
    [[nodiscard]] EAnalytic Analytic() const override { return _bit; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // Records the event with an empty parameter map, so Named finds it like an event that carries
    // data.
    bool TrackEvent(std::string_view eventName) override {
        sent.push_back({std::string(eventName), {}});
        return true;
    }
    // GetData first flattens the event objects into name and value entries, then each value is
    // turned into text. Tests therefore compare strings, and if two entries share a name the later
    // one wins.
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        SentEvent event{std::string(eventName), {}};
        for (const auto& entry : data) {
            event.parameters[entry.name] = ToText(entry.value);
        }
        sent.push_back(event);
        return true;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData) override { revenue.push_back(eventData); }
    // Accepted but not recorded: a test can't find in-app purchase revenue in the lists below.
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}

    // The events of that name, in order.
    [[nodiscard]] std::vector<SentEvent> Named(const std::string& name) const {
        // The matches are copied, so a result keeps its contents when further events are sent.
        std::vector<SentEvent> events;
        for (const SentEvent& event : sent) {
            if (event.name == name) {
                events.push_back(event);
            }
        }
        return events;
    }

    std::vector<SentEvent> sent;
    std::vector<AdRevenueAnalyticsEventData> revenue;

private:
    EAnalytic _bit;
};

}  // namespace Dravik::Analytics::Testing
