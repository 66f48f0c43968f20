// Decides and performs a season change: the first season when the pass can start, a later one once
// the saved end has passed (by time alone), or whenever one was requested. A change grants what was
// still claimable (with reason SeasonEnd) and starts the next season of the active definition at the
// moment of the change, from zero; the grant and the next season's record are one commit. A saved
// season the catalogue lacks ends without rewards, its number counted on. Main thread.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/claims/BattlePassSeasonChangeResult.h"

namespace brevok::BattlePass {

class BattlePassSchedule;
class BattlePassStateService;
class BattlePassRewardsService;
class BattlePassCurrentSeasonProvider;
class BattlePassAvailabilityService;

class BattlePassSeasonChangeService {
public:
    using Inject =
        platform::di::Inject<const BattlePassSchedule&, BattlePassStateService&, BattlePassRewardsService&,
                             const BattlePassCurrentSeasonProvider&, const BattlePassAvailabilityService&>;
    BattlePassSeasonChangeService(const BattlePassSchedule& schedule, BattlePassStateService& state,
                                  BattlePassRewardsService& rewards,
                                  const BattlePassCurrentSeasonProvider& currentSeason,
                                  const BattlePassAvailabilityService& availability)
        : _schedule(schedule),
          _state(state),
          _rewards(rewards),
          _currentSeason(currentSeason),
          _availability(availability) {}
    BattlePassSeasonChangeService(const BattlePassSeasonChangeService&) = delete;
    BattlePassSeasonChangeService& operator=(const BattlePassSeasonChangeService&) = delete;

    // The next check answers yes.
    void RequestSeasonChange() { _isSeasonChangeRequested = true; }
    [[nodiscard]] bool IsSeasonChangeRequired(app::DateTime utcNow) const;
    // False with an empty result when no change is required.
    bool TryChangeSeason(app::DateTime utcNow, BattlePassSeasonChangeResult& result);

private:
    const BattlePassSchedule& _schedule;
    BattlePassStateService& _state;
    BattlePassRewardsService& _rewards;
    const BattlePassCurrentSeasonProvider& _currentSeason;
    const BattlePassAvailabilityService& _availability;
    bool _isSeasonChangeRequested = false;
};

}  // namespace brevok::BattlePass
