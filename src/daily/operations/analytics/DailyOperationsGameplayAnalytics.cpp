/*
 * Sends the battle events of daily operations from parameter blocks that other code has put into
 * the saver earlier. The start and finish events first load their blocks by key, give up if a
 * required one is absent, and otherwise track the event and then flush the buffer. The first-open
 * event uses no saved block and does not flush.
 */
#include "daily/operations/analytics/DailyOperationsGameplayAnalytics.h"

#include <memory>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "daily/operations/analytics/DailyOperationsLevelAnalyticsEventData.h"
#include "platform/core/Log.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::App::DailyOperations::Analytics {

namespace {

using Dravik::Analytics::EAnalytic;
using namespace Gameplays::Analytics;
// The flags are joined as integers and cast back, since the combined value has to be an EAnalytic
// again.
constexpr auto EventsMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                   static_cast<int>(EAnalytic::CLOUD));
// Not the same set as EventsMask: CLOUD receives the events but is not flushed here, while
// LIVEOPS_TELEMETRY is flushed without being a target of these events.
constexpr auto FlushMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                  static_cast<int>(EAnalytic::LIVEOPS_TELEMETRY));

}  // namespace

void DailyOperationsGameplayAnalytics::SendLevelStartEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<DailyOperationsLevelAnalyticsEventData> daily;
    // The check stops at the first block that fails to load, so one warning covers either of them.
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level) ||
        !_saver.TryLoadEventData(DailyOperationsLevelAnalyticsEventData::PREFS_KEY, daily)) {
        platform::Log::Warning("DailyOperationsGameplayAnalytics", "SendLevelStartEvent",
                               "Can't load important data for event");
        return;
    }
    // The skins are optional: a missing block is a null record, which the facade drops.
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    _saver.TryLoadEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, skins);
    // The shared pointers keep the blocks alive during this call, which gets only raw pointers.
    _analytic.TrackEvent(level_start, EventsMask, {level.get(), skins.get(), daily.get()});
    _analytic.FlushBuffer(FlushMask);
}

void DailyOperationsGameplayAnalytics::SendLevelFinishEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResultAnalyticsEventData> result;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    std::shared_ptr<DailyOperationsLevelAnalyticsEventData> daily;
    // The resources block acts only as a condition: it must load, yet it is not passed to
    // TrackEvent below. A caller therefore has to save it before calling this method, even for a
    // battle without rewards.
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level) ||
        !_saver.TryLoadEventData(LevelResultAnalyticsEventData::PREFS_KEY, result) ||
        !_saver.TryLoadEventData(LevelResourcesAnalyticsEventData::PREFS_KEY, resources) ||
        !_saver.TryLoadEventData(DailyOperationsLevelAnalyticsEventData::PREFS_KEY, daily)) {
        platform::Log::Warning("DailyOperationsGameplayAnalytics", "SendLevelFinishEvent",
                               "Can't load important data for event");
        return;
    }
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    _saver.TryLoadEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, skins);
    _analytic.TrackEvent(level_finish, EventsMask, {level.get(), result.get(), skins.get(), daily.get()});
    _analytic.FlushBuffer(FlushMask);
}

void DailyOperationsGameplayAnalytics::SendFirstOpenEvent() {
    // Nothing is loaded first, so no missing block can cancel this event.
    _analytic.TrackEvent(daily_operation_first_open, EventsMask, true);
}

}  // namespace brevok::App::DailyOperations::Analytics
