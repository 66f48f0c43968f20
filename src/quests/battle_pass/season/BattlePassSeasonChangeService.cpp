#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"

#include "platform/core/Log.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassSchedule.h"

namespace brevok::BattlePass {

bool BattlePassSeasonChangeService::IsSeasonChangeRequired(app::DateTime utcNow) const {
    if (_isSeasonChangeRequested) {
        return true;
    }
    // A saved season the catalogue lacks is treated as none: it is replaced by the first check.
    if (!_currentSeason.HasSeason()) {
        return _availability.CanStartSeason(utcNow);
    }
    return utcNow.Ticks() >= _state.SeasonEndUtcTicks();
}

bool BattlePassSeasonChangeService::TryChangeSeason(app::DateTime utcNow,
                                                    BattlePassSeasonChangeResult& result) {
    result = {};
    if (!IsSeasonChangeRequired(utcNow) || !_schedule.HasActiveDefinition()) {
        return false;
    }
    _isSeasonChangeRequested = false;
    int endedNumber = 0;
    const bool hasUsableSeason = _currentSeason.HasSeason();
    if (_state.HasSeason()) {
        endedNumber = _state.SeasonNumber();
    }
    const BattlePassSeason next = _schedule.CreateSeason(endedNumber + 1, utcNow);
    std::vector<project::Rewards::RewardEntityData> rewards;
    if (hasUsableSeason) {
        // The grant commits the next season's record with it: a kill after it cannot grant again.
        rewards =
            _rewards.CollectAvailableRewardsForSeasonEnd([this, &next] { _state.WriteSeasonRecord(next); });
    } else if (_state.HasSeason()) {
        // Its content is unknown, so nothing of it can be granted; the numbers go on.
        platform::Log::Warning("BattlePassSeasonChangeService", "TryChangeSeason",
                               "season " + std::to_string(endedNumber) + " of the unknown definition '" +
                                   _state.SeasonDefinitionId() + "' ends without rewards");
    }
    _state.StartSeason(next);
    result.EndedSeasonNumber = endedNumber;
    result.Rewards = std::move(rewards);
    return true;
}

}  // namespace brevok::BattlePass
