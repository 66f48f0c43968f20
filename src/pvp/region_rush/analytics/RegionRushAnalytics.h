// The race's analytics: a stage start, the player's win (with the reward text), a rival's win and
// an expiry. Each sends the regular event ("regular_event_start" or "regular_event_finish", type
// "race", league "stage_N") and then "meta_progression" for "event-region_rush-v1".
#pragma once

#include <span>
#include <string>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class RegularEventsAnalytics;
class MetaProgressionAnalytics;
}  // namespace Dravik::Analytics

namespace brevok::RegionRush {

class RegionRushAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr const char* EventId = "event-region_rush-v1";
        static constexpr const char* Event = "event";
        static constexpr const char* Race = "race";
        static constexpr const char* Start = "start";
        static constexpr const char* Expired = "expired";
        static constexpr const char* Complete = "complete";
        static constexpr const char* Stage = "stage";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::RegularEventsAnalytics&,
                                        Dravik::Analytics::MetaProgressionAnalytics&>;
    RegionRushAnalytics(Dravik::Analytics::RegularEventsAnalytics& regular,
                        Dravik::Analytics::MetaProgressionAnalytics& meta)
        : _regular(regular), _meta(meta) {}

    void TrackStageStarted(int stage, int eventCount);
    void TrackPlayerWin(int stage, int eventCount, int place, int time,
                        std::span<const project::Rewards::RewardEntityData> rewards);
    void TrackBotWin(int stage, int eventCount, int place, int time);
    void TrackStageExpired(int stage, int eventCount, int place, int time);

    // "stage_N".
    [[nodiscard]] static std::string GetEventLeague(int stage);
    // "id:amount" per reward (id lower-cased) joined by "/"; empty without rewards.
    [[nodiscard]] static std::string ConvertRewardsToEventData(
        std::span<const project::Rewards::RewardEntityData> rewards);

private:
    void TrackFinish(int stage, int eventCount, int place, int time, const std::string& reward,
                     const char* action);

    Dravik::Analytics::RegularEventsAnalytics& _regular;
    Dravik::Analytics::MetaProgressionAnalytics& _meta;
};

}  // namespace brevok::RegionRush
