/*
 * Answers each query at the moment of the call from the timer, stage, config, rival and win streak
 * objects. Nothing is cached, so the same call can give different results before and after a
 * transition. Code that needs the numbers of an ending stage must read them first, as NoteFinish
 * in the flow provider does.
 */
#include "pvp/region_rush/flow/RegionRushDataProvider.h"

#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

app::DateTime RegionRushDataProvider::StartStageTime() const {
    return _timer.StartStageTime();
}

app::DateTime RegionRushDataProvider::NextResetTime() const {
    return _timer.NextResetTime();
}

const RegionRushStageData& RegionRushDataProvider::GetCurrentStageData() const {
    // The lookup takes the raw index, not the number from GetCurrentStageNumber, which is one
    // higher.
    return _config.GetDataForStage(_stages.CurrentStageIndex());
}

int RegionRushDataProvider::GetWinStreakLevel() const {
    return _winStreak.WinStreakCount();
}

std::int64_t RegionRushDataProvider::GetEstimateFinishTime() const {
    return _timer.GetEstimatedFinishTime();
}

bool RegionRushDataProvider::IsResetByTimeRequested() const {
    return _timer.IsResetRequested();
}

std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>> RegionRushDataProvider::GetBotsData()
    const {
    return _bots.BotsData();
}

int RegionRushDataProvider::GetCurrentStageNumber() const {
    return _stages.CurrentStageIndex() + 1;
}

int RegionRushDataProvider::GetCurrentPlace() const {
    // The place is not stored: it is worked out from the rivals and the player's win streak, so it
    // can move when either changes.
    return RegionRushLeaderboardPositionsService::GetPlayerPositionInLeaderboard(_bots.BotsData(),
                                                                                 _winStreak.WinStreakCount());
}

int RegionRushDataProvider::GetSecondsFromStart() const {
    return _timer.GetSecondsFromStartEvent();
}

}  // namespace brevok::RegionRush
