#include "battle/analytics/GameplayAnalytics.h"

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "platform/core/Log.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

namespace {

using Dravik::Analytics::EAnalytic;
constexpr auto EventsMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                   static_cast<int>(EAnalytic::CLOUD));
constexpr auto FlushMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                  static_cast<int>(EAnalytic::LIVEOPS_TELEMETRY));

}  // namespace

void GameplayAnalytics::SendLevelStartEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelStartEvent",
                               "Can't load important data for event");
        return;
    }
    _analytic.TrackEvent("level_start", EventsMask, {level.get()});
    _analytic.FlushBuffer(FlushMask);
}

void GameplayAnalytics::SendLevelFinishEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResultAnalyticsEventData> result;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level) ||
        !_saver.TryLoadEventData(LevelResultAnalyticsEventData::PREFS_KEY, result) ||
        !_saver.TryLoadEventData(LevelResourcesAnalyticsEventData::PREFS_KEY, resources)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelFinishEvent",
                               "Can't load important data for event");
        return;
    }
    _analytic.TrackEvent("level_finish", EventsMask, {level.get(), result.get()});
    _attribution.TryTrackAttributionLevelComplete(LoadLevelCommonEventData().LevelNumber(), result->IsWin());
    _analytic.FlushBuffer(FlushMask);
}

void GameplayAnalytics::SendLevelRewardsEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level) ||
        !_saver.TryLoadEventData(LevelResourcesAnalyticsEventData::PREFS_KEY, resources)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelRewardsEvent",
                               "Can't load important data for event");
        return;
    }
    _analytic.TrackEvent("result_window", EventsMask, {level.get(), resources.get()});
}

LevelCommonAnalyticsEventData GameplayAnalytics::LoadLevelCommonEventData() {
    std::shared_ptr<LevelCommonAnalyticsEventData> common;
    if (_saver.TryLoadEventData(LevelCommonAnalyticsEventData::PREFS_KEY, common) && common) {
        return *common;
    }
    return {};
}

}  // namespace brevok::Gameplays::Analytics
