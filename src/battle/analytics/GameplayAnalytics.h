// The campaign battle's three analytics events, each built from the saved parameter blocks (never
// from memory, so a battle interrupted by a closed app is still reported at the next start):
// "level_start", "level_finish" and "result_window". A missing required block cancels its event
// with a warning. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
class AnalyticsEventsDataSaver;
class AttributionLevelProgressionAnalyticsWrapper;
}  // namespace Dravik::Analytics

namespace brevok::Gameplays::Analytics {

class LevelCommonAnalyticsEventData;

class GameplayAnalytics final {
public:
    using Inject =
        platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::Analytics::AnalyticsEventsDataSaver&,
                             Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper&>;
    GameplayAnalytics(Dravik::Analytics::Analytic& analytic,
                      Dravik::Analytics::AnalyticsEventsDataSaver& saver,
                      Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper& attribution)
        : _analytic(analytic), _saver(saver), _attribution(attribution) {}
    GameplayAnalytics(const GameplayAnalytics&) = delete;
    GameplayAnalytics& operator=(const GameplayAnalytics&) = delete;

    void SendLevelStartEvent();
    void SendLevelFinishEvent();
    void SendLevelRewardsEvent();
    // The saved "level_common" block, or all zeros when it was never saved.
    [[nodiscard]] LevelCommonAnalyticsEventData LoadLevelCommonEventData();

    [[nodiscard]] Dravik::Analytics::AnalyticsEventsDataSaver& Saver() { return _saver; }

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
    Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper& _attribution;
};

}  // namespace brevok::Gameplays::Analytics
