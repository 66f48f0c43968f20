/*
 * Sends the PvP battle's analytics from records that were saved earlier. A send loads its records
 * through the saver, gives up if a required one is absent, and otherwise tracks one event and
 * flushes the buffers. The level rewards are passed on to the campaign's sender. No battle state
 * is held here, so the records must be saved before a send method is called.
 */
#include "pvp/matches/analytics/PvpGameplayAnalytics.h"

#include <memory>

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "platform/core/Log.h"
#include "pvp/matches/analytics/PvpLeagueAnalyticsEventData.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Pvp::Analytics {

namespace {

using Dravik::Analytics::EAnalytic;
using Gameplays::Analytics::LevelAnalyticsEventData;
using Gameplays::Analytics::LevelResourcesAnalyticsEventData;
using Gameplays::Analytics::LevelResultAnalyticsEventData;
using Gameplays::Analytics::LevelSkinsAnalyticsEventData;

// EnumAnalytic flags are combined as int and cast back, since one argument names several
// destinations.
constexpr auto EventsMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                   static_cast<int>(EAnalytic::CLOUD));
// Not the same set as EventsMask: CLOUD receives the events but is not flushed here, while
// LIVEOPS_TELEMETRY is flushed without being sent them.
constexpr auto FlushMask = static_cast<EAnalytic>(static_cast<int>(EAnalytic::REGIONAL_ANALYTICS) |
                                                  static_cast<int>(EAnalytic::LIVEOPS_TELEMETRY));

}  // namespace

void PvpGameplayAnalytics::SendLevelStartEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level)) {
        platform::Log::Warning("PvpGameplayAnalytics", "SendLevelStartEvent", "Can't load important data for event");
        return;
    }
    // Optional blocks: a missing one is a null record, which the facade leaves out.
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    // The result is ignored on purpose: failing to load the skins or the league does not stop the
    // event.
    _saver.TryLoadEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, skins);
    std::shared_ptr<PvpLeagueAnalyticsEventData> league;
    _saver.TryLoadEventData(PvpLeagueAnalyticsEventData::PREFS_KEY, league);
    // The event borrows raw pointers; the shared_ptr locals keep the records alive until the
    // method returns. Tracking comes before the flush so that this event is included in it.
    _analytic.TrackEvent("pvp_level_start", EventsMask, {level.get(), skins.get(), league.get()});
    _analytic.FlushBuffer(FlushMask);
}

void PvpGameplayAnalytics::SendLevelFinishEvent() {
    std::shared_ptr<LevelAnalyticsEventData> level;
    std::shared_ptr<LevelResultAnalyticsEventData> result;
    std::shared_ptr<LevelResourcesAnalyticsEventData> resources;
    // Loads stop at the first missing block, and one warning covers all three cases without
    // telling which it was. The resources are loaded purely as a condition for sending.
    if (!_saver.TryLoadEventData(LevelAnalyticsEventData::PREFS_KEY, level) ||
        !_saver.TryLoadEventData(LevelResultAnalyticsEventData::PREFS_KEY, result) ||
        !_saver.TryLoadEventData(LevelResourcesAnalyticsEventData::PREFS_KEY, resources)) {
        platform::Log::Warning("PvpGameplayAnalytics", "SendLevelFinishEvent", "Can't load important data for event");
        return;
    }
    std::shared_ptr<LevelSkinsAnalyticsEventData> skins;
    _saver.TryLoadEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, skins);
    std::shared_ptr<PvpLeagueAnalyticsEventData> league;
    _saver.TryLoadEventData(PvpLeagueAnalyticsEventData::PREFS_KEY, league);
    _analytic.TrackEvent("pvp_level_finish", EventsMask, {level.get(), result.get(), league.get(), skins.get()});
    _analytic.FlushBuffer(FlushMask);
}

void PvpGameplayAnalytics::SendLevelRewardsEvent() {
    // The campaign's sender does the whole job, so none of the loading, masks or flushing above
    // applies here.
    _campaign.SendLevelRewardsEvent();
}

}  // namespace brevok::Pvp::Analytics
