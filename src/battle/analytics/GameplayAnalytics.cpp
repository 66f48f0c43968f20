/*
 * Builds the battle's analytics events from blocks read back through the saver and hands them to
 * the analytics facade. Each send method first loads the blocks it requires and returns with a
 * warning if one is absent, then adds the optional skins where the event has them. The start and
 * finish events are followed by a buffer flush, the rewards event is not. The finish event also
 * reports to the attribution wrapper, between tracking and flushing.
 */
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
// The targets that receive the events. A scoped enum has no built-in | operator, hence the casts
// through int.
constexpr auto EventsMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                   static_cast<int>(EAnalytic::CLOUD));
// The flush goes to a different set than the events: CLOUD is not named here, and
// LIVEOPS_TELEMETRY is flushed although these events are not addressed to it.
constexpr auto FlushMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                  static_cast<int>(EAnalytic::LIVEOPS_TELEMETRY));

}  // namespace

void GameplayAnalytics::SendLevelStartEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    if (!TryLoadLevelEventData(level)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelStartEvent",
                               "Can't load important data for event");
        return;
    }
    // The skins are optional: a missing block is a null record, which the facade drops.
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    // The returned bool is ignored on purpose of the optional block: the event goes out either
    // way.
    TryLoadSkinsEventData(skins);
    // The facade gets raw pointers into records owned by the local shared pointers, which release
    // them when this method returns.
    _analytic.TrackEvent("level_start", EventsMask, {level.get(), skins.get()});
    _analytic.FlushBuffer(FlushMask);
}

void GameplayAnalytics::SendLevelFinishEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResultAnalyticsEventData> result;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    // Loading stops at the first missing block. The resources only decide whether the event is
    // sent; they are not among its records.
    if (!TryLoadLevelEventData(level) || !TryLoadLevelResultEventData(result) ||
        !TryLoadLevelResourcesEventData(resources)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelFinishEvent",
                               "Can't load important data for event");
        return;
    }
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    TryLoadSkinsEventData(skins);
    _analytic.TrackEvent("level_finish", EventsMask, {level.get(), result.get(), skins.get()});
    // Called for wins and other results alike, with the win flag telling them apart. The level
    // number comes from a separate block that is not required, so it is 0 when that block was
    // never saved.
    _attribution.TryTrackAttributionLevelComplete(LoadLevelCommonEventData().LevelNumber(), result->IsWin());
    _analytic.FlushBuffer(FlushMask);
}

void GameplayAnalytics::SendLevelRewardsEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    if (!TryLoadLevelEventData(level) || !TryLoadLevelResourcesEventData(resources)) {
        platform::Log::Warning("GameplayAnalytics", "SendLevelRewardsEvent",
                               "Can't load important data for event");
        return;
    }
    // Skins are not loaded here, and the event stays in the buffer until some later flush.
    _analytic.TrackEvent("result_window", EventsMask, {level.get(), resources.get()});
}

bool GameplayAnalytics::TryLoadLevelEventData(std::shared_ptr<LevelAnalyticsEventData>& data) {
    return _saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, data);
}

bool GameplayAnalytics::TryLoadSkinsEventData(std::shared_ptr<LevelSkinsAnalyticsEventData>& data) {
    return _saver.TryLoadEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, data);
}

bool GameplayAnalytics::TryLoadLevelResultEventData(std::shared_ptr<LevelResultAnalyticsEventData>& data) {
    return _saver.TryLoadEventData(LevelResultAnalyticsEventData::PREFS_KEY, data);
}

bool GameplayAnalytics::TryLoadLevelResourcesEventData(
    std::shared_ptr<LevelResourcesAnalyticsEventData>& data) {
    return _saver.TryLoadEventData(LevelResourcesAnalyticsEventData::PREFS_KEY, data);
}

LevelCommonAnalyticsEventData GameplayAnalytics::LoadLevelCommonEventData() {
    std::shared_ptr<LevelCommonAnalyticsEventData> common;
    // Success alone is not enough to dereference: the pointer is checked too, so an empty load
    // falls through to the zero record.
    if (_saver.TryLoadEventData(LevelCommonAnalyticsEventData::PREFS_KEY, common) && common) {
        return *common;
    }
    return {};
}

}  // namespace brevok::Gameplays::Analytics
