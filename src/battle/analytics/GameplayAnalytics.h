// The campaign battle's three analytics events, each built from the saved parameter blocks (never
// from memory, so a battle interrupted by a closed app is still reported at the next start):
// "level_start", "level_finish" and "result_window". A missing required block cancels its event
// with a warning. Main thread.
#pragma once

#include <memory>

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
class AnalyticsEventsDataSaver;
class AttributionLevelProgressionAnalyticsWrapper;
}  // namespace Dravik::Analytics

namespace brevok::Gameplays::Analytics {

class LevelAnalyticsEventData;
class LevelCommonAnalyticsEventData;
class LevelResourcesAnalyticsEventData;
class LevelResultAnalyticsEventData;
class LevelSkinsAnalyticsEventData;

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

    // "level_start" with the level and, when saved, the skins.
    void SendLevelStartEvent();
    // "level_finish" with the level, the result and, when saved, the skins; the resources block
    // must be saved too.
    void SendLevelFinishEvent();
    // "result_window" with the level and the resources.
    void SendLevelRewardsEvent();
    // Each saved block; false and null when it was never saved (or saved empty).
    bool TryLoadLevelEventData(std::shared_ptr<LevelAnalyticsEventData>& data);
    bool TryLoadSkinsEventData(std::shared_ptr<LevelSkinsAnalyticsEventData>& data);
    bool TryLoadLevelResultEventData(std::shared_ptr<LevelResultAnalyticsEventData>& data);
    bool TryLoadLevelResourcesEventData(std::shared_ptr<LevelResourcesAnalyticsEventData>& data);
    // The saved "level_common" block, or all zeros when it was never saved.
    [[nodiscard]] LevelCommonAnalyticsEventData LoadLevelCommonEventData();

    [[nodiscard]] Dravik::Analytics::AnalyticsEventsDataSaver& Saver() { return _saver; }

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
    Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper& _attribution;
};

}  // namespace brevok::Gameplays::Analytics
