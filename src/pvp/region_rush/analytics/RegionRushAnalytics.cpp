/*
 * Turns each race transition into a pair of calls, one on the regular tracker and one on the meta
 * tracker. The three endings share TrackFinish and differ only in the action word and the reward
 * text. No state is kept between calls, so every number has to come from the caller.
 */
#include "pvp/region_rush/analytics/RegionRushAnalytics.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/events/RegularEventsAnalytics.h"

namespace brevok::RegionRush {

void RegionRushAnalytics::TrackStageStarted(int stage, int eventCount) {
    _regular.TrackEventStart(AnalyticsKeys::Race, GetEventLeague(stage), eventCount);
    _meta.TrackEvent(AnalyticsKeys::EventId, AnalyticsKeys::Event, stage, AnalyticsKeys::Start, 0, 0);
}

void RegionRushAnalytics::TrackPlayerWin(int stage, int eventCount, int place, int time,
                                         std::span<const project::Rewards::RewardEntityData> rewards) {
    TrackFinish(stage, eventCount, place, time, ConvertRewardsToEventData(rewards), AnalyticsKeys::Complete);
}

void RegionRushAnalytics::TrackBotWin(int stage, int eventCount, int place, int time) {
    // The action is the same as for the player's win, so only the place and the empty reward text
    // can tell the two apart.
    TrackFinish(stage, eventCount, place, time, std::string(), AnalyticsKeys::Complete);
}

void RegionRushAnalytics::TrackStageExpired(int stage, int eventCount, int place, int time) {
    TrackFinish(stage, eventCount, place, time, std::string(), AnalyticsKeys::Expired);
}

void RegionRushAnalytics::TrackFinish(int stage, int eventCount, int place, int time,
                                      const std::string& reward, const char* action) {
    _regular.TrackEventFinish(AnalyticsKeys::Race, GetEventLeague(stage), eventCount, place, reward);
    // Time goes only to the meta event, while place and reward go only to the regular one.
    _meta.TrackEvent(AnalyticsKeys::EventId, AnalyticsKeys::Event, stage, action, time, 0);
}

std::string RegionRushAnalytics::GetEventLeague(int stage) {
    return fmt::format("{}_{}", AnalyticsKeys::Stage, stage);
}

std::string RegionRushAnalytics::ConvertRewardsToEventData(
    std::span<const project::Rewards::RewardEntityData> rewards) {
    std::string text;
    for (const auto& reward : rewards) {
        // Text is empty only on the first pass, so the separator never leads or trails: Coins 50
        // and Gem 2 give "coins:50", then "coins:50/gem:2".
        if (!text.empty()) {
            text.push_back('/');
        }
        std::string id = reward.RewardId;
        // Taking unsigned char keeps std::tolower defined for bytes above 127, which may be
        // negative as plain char.
        std::transform(id.begin(), id.end(), id.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        text += fmt::format("{}:{}", id, reward.RewardAmount);
    }
    return text;
}

}  // namespace brevok::RegionRush
