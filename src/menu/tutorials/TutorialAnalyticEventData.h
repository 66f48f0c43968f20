// The records of the two tutorial events: "tutorials" (id, step, time, action) and "tutorial" (the
// step name "<index>_<id>").
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Tutorials::Analytics {

// Record of the "tutorials" event, used for tutorial and step actions alike; Action tells them
// apart.
class TutorialAnalyticEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    struct AnalyticsKeys {
        static constexpr const char* ID = "id";
        static constexpr const char* STEP = "step";
        static constexpr const char* TIME = "time";
        static constexpr const char* ACTION = "action";
    };

    TutorialAnalyticEventData(std::string id, int step, int time, std::string action)
        : Id(std::move(id)), Step(step), Time(time), Action(std::move(action)) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

    std::string Id;
    // Zero-based index for step actions, while the tutorial's finish carries the number of steps:
    // a three-step tutorial run to its end sends 0, 1 and 2, then 3.
    int Step = 0;
    int Time = 0;
    std::string Action;
};

// Record of the "tutorial" event; it keeps index and id apart and joins them only in GetData.
class TutorialStepAnalyticEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    TutorialStepAnalyticEventData(int stepIndex, std::string stepId)
        : _stepId(std::move(stepId)), _stepIndex(stepIndex) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _stepId;
    int _stepIndex = 0;
};

}  // namespace Dravik::Tutorials::Analytics
