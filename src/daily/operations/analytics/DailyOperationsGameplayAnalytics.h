// The daily-operations battle events, each built from the saved parameter blocks: "level_start"
// (level, skins when saved, the daily block) and "level_finish" (level, result, skins when saved,
// the daily block; the resources block must be saved too), and "daily_operation_first_open". A
// missing required block cancels its event with a warning. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
class AnalyticsEventsDataSaver;
}  // namespace Dravik::Analytics

namespace brevok::App::DailyOperations::Analytics {

class DailyOperationsGameplayAnalytics final {
public:
    static constexpr const char* daily_operation_first_open = "daily_operation_first_open";
    static constexpr const char* level_start = "level_start";
    static constexpr const char* level_finish = "level_finish";

    using Inject =
        platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::Analytics::AnalyticsEventsDataSaver&>;
    DailyOperationsGameplayAnalytics(Dravik::Analytics::Analytic& analytic,
                                     Dravik::Analytics::AnalyticsEventsDataSaver& saver)
        : _analytic(analytic), _saver(saver) {}
    DailyOperationsGameplayAnalytics(const DailyOperationsGameplayAnalytics&) = delete;
    DailyOperationsGameplayAnalytics& operator=(const DailyOperationsGameplayAnalytics&) = delete;

    void SendLevelStartEvent();
    void SendLevelFinishEvent();
    // Without parameters, with the common data.
    void SendFirstOpenEvent();

    [[nodiscard]] Dravik::Analytics::AnalyticsEventsDataSaver& Saver() { return _saver; }

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
};

}  // namespace brevok::App::DailyOperations::Analytics
