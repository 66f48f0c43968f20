/*
 * Turns each battle-pass happening into one TrackAction call, which packs the values into a record
 * and hands it to the analytic. The public methods mostly differ in the action and source texts
 * they fix; level-ups share the action "level_up" and are told apart by the source alone, "points"
 * or "hard". Nothing is kept between calls, so the caller supplies season, level, points and
 * premium flag each time.
 */
#include "quests/battle_pass/analytics/BattlePassAnalytics.h"

#include <stdexcept>

#include "quests/battle_pass/analytics/BattlePassActionAnalyticsEventData.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::BattlePass {

void BattlePassAnalytics::TrackUnlock(int seasonNumber, int level, int pointsTotal, bool isPremium) {
    TrackAction("unlock", seasonNumber, level, pointsTotal, isPremium, "feature_unlock");
}

void BattlePassAnalytics::TrackOpen(int seasonNumber, int level, int pointsTotal, bool isPremium,
                                    std::string_view placement) {
    TrackAction("open", seasonNumber, level, pointsTotal, isPremium, placement);
}

void BattlePassAnalytics::TrackLevelUpFromPoints(int seasonNumber, int level, int pointsTotal,
                                                 bool isPremium) {
    TrackAction("level_up", seasonNumber, level, pointsTotal, isPremium, "points");
}

void BattlePassAnalytics::TrackLevelUpFromHard(int seasonNumber, int level, int pointsTotal, bool isPremium) {
    TrackAction("level_up", seasonNumber, level, pointsTotal, isPremium, "hard");
}

void BattlePassAnalytics::TrackRewardClaimed(int seasonNumber, int level, int pointsTotal, bool isPremium,
                                             EBattlePassRewardClaimReason reason) {
    // Stays null when reason matches no case, so such a value ends in the throw before anything is
    // sent. The switch has no default, which lets a compiler warn about an enumerator without a
    // source.
    const char* source = nullptr;
    switch (reason) {
        case EBattlePassRewardClaimReason::Manual:
            source = "manual";
            break;
        case EBattlePassRewardClaimReason::ClaimAll:
            source = "claim_all";
            break;
        case EBattlePassRewardClaimReason::SeasonEnd:
            source = "season_end";
            break;
    }
    if (source == nullptr) {
        throw std::out_of_range("reason");
    }
    TrackAction("claim_reward", seasonNumber, level, pointsTotal, isPremium, source);
}

void BattlePassAnalytics::TrackAction(std::string_view action, int seasonNumber, int level, int pointsTotal,
                                      bool isPremium, std::string_view source) {
    // Both views are copied into strings the record owns. The record is a local passed by address,
    // so the pointer is valid only until this method returns.
    const Analytics::Events::BattlePassActionAnalyticsEventData record(
        std::string(action), seasonNumber, level, pointsTotal, isPremium, std::string(source));
    _analytic.TrackEvent(
        EventName, Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD,
        {&record});
}

}  // namespace brevok::BattlePass
