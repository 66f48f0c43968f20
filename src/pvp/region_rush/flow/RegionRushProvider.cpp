/*
 * Splits the race's public calls over narrower collaborators, and the methods here do no work
 * beyond forwarding. Flags and wins go to the state provider, transitions to the flow provider,
 * stage rewards to the rewards provider, and the stage, rivals and times to the data provider,
 * while ids come straight from the id system. Two accessors return the state and rewards systems
 * themselves as interfaces, so that callers can subscribe to them or query them directly.
 */
#include "pvp/region_rush/flow/RegionRushProvider.h"

#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushStateProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"

namespace brevok::RegionRush {

bool RegionRushProvider::IsSystemActive() const {
    return _state.IsSystemActive();
}

bool RegionRushProvider::IsSystemStarted() const {
    return _state.IsSystemStarted();
}

bool RegionRushProvider::IsSystemActiveAndStarted() const {
    return _state.IsSystemActiveAndStarted();
}

// No flag is tested here; the win passes through the state provider to the win streak's
// OnWinRequested.
void RegionRushProvider::OnWin() {
    _state.IncreaseWinCount();
}

void RegionRushProvider::ChangeSystemActiveState(bool isActive) {
    _flow.ChangeSystemActiveState(isActive);
}

void RegionRushProvider::ChangeSystemStartState(bool isStarted) {
    _flow.ChangeSystemStartState(isStarted);
}

// The callback is moved on and not kept, so when it runs is decided entirely behind the flow
// provider.
void RegionRushProvider::RequestCollectRewardsAndMoveToNextStage(std::function<void()> completed) {
    _flow.RequestCollectRewardsAndMoveToNextStage(std::move(completed));
}

bool RegionRushProvider::TryCollectStageRewards() {
    return _rewards.TryCollectStageRewards({});
}

bool RegionRushProvider::CanCollectStageRewards() const {
    return _rewards.CanCollectStageRewards();
}

std::vector<Dravik::Tooltips::TooltipData> RegionRushProvider::GetStageTooltipRewards() const {
    return _rewards.GetStageTooltipRewards();
}

const RegionRushStageData& RegionRushProvider::GetCurrentStageData() const {
    return _data.GetCurrentStageData();
}

int RegionRushProvider::GetWinStreakLevel() const {
    return _data.GetWinStreakLevel();
}

// A span owns nothing: it is usable only while the storage behind it stays in place, so copy
// whatever must outlive the current use.
std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>> RegionRushProvider::GetBotsData() const {
    return _data.GetBotsData();
}

int RegionRushProvider::GetUniqueStageId() const {
    return _ids.UniqueStageId();
}

int RegionRushProvider::GetUniqueCycleId() const {
    return _ids.UniqueCycleId();
}

app::DateTime RegionRushProvider::StartStageTime() const {
    return _data.StartStageTime();
}

app::DateTime RegionRushProvider::NextResetTime() const {
    return _data.NextResetTime();
}

std::int64_t RegionRushProvider::GetEstimateFinishTime() const {
    return _data.GetEstimateFinishTime();
}

bool RegionRushProvider::IsResetByTimeRequested() const {
    return _data.IsResetByTimeRequested();
}

void RegionRushProvider::Reset(bool isFullReset) {
    _flow.Reset(isFullReset);
}

void RegionRushProvider::RequestBotWin() {
    _flow.RequestBotWin();
}

void RegionRushProvider::ResetByTimer() {
    _flow.ResetByTimer();
}

void RegionRushProvider::OnWinStreakCompleted() {
    _flow.OnWinStreakCompleted();
}

void RegionRushProvider::Load() {
    _flow.Load();
}

// Returns the live state system, not a snapshot. The method can be const and still give mutable
// access because the member is a reference, whose target does not become const.
IRegionRushActivationState& RegionRushProvider::ActivationStateProvider() const {
    return _stateSystem;
}

// Gives the rewards system itself, whereas the collect methods above go through the rewards
// provider.
IRegionRushRewardsState& RegionRushProvider::RewardsState() const {
    return _rewardsSystem;
}

}  // namespace brevok::RegionRush
