// Sends "battle_pass_action" to the regional analytics and the cloud (mask 12) with the common
// parameters: action, season number, level, season points, premium flag and source.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassEnums.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace brevok::BattlePass {

class BattlePassAnalytics {
public:
    static constexpr const char* EventName = "battle_pass_action";

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit BattlePassAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}
    BattlePassAnalytics(const BattlePassAnalytics&) = delete;
    BattlePassAnalytics& operator=(const BattlePassAnalytics&) = delete;

    void TrackUnlock(int seasonNumber, int level, int pointsTotal, bool isPremium);
    void TrackOpen(int seasonNumber, int level, int pointsTotal, bool isPremium, std::string_view placement);
    void TrackLevelUpFromPoints(int seasonNumber, int level, int pointsTotal, bool isPremium);
    void TrackLevelUpFromHard(int seasonNumber, int level, int pointsTotal, bool isPremium);
    // Source "manual", "claim_all" or "season_end"; another reason throws std::out_of_range naming
    // "reason".
    void TrackRewardClaimed(int seasonNumber, int level, int pointsTotal, bool isPremium,
                            EBattlePassRewardClaimReason reason);
    void TrackAction(std::string_view action, int seasonNumber, int level, int pointsTotal, bool isPremium,
                     std::string_view source);

private:
    Dravik::Analytics::Analytic& _analytic;
};

}  // namespace brevok::BattlePass
