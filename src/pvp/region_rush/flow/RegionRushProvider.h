// The race as the rest of the game sees it: flags, the player's win (every won battle of the
// campaign, PvP and daily operations), start and collect, the current stage, rivals, ids and times,
// and the held providers. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/time/DateTime.h"
#include "battle/completion/IFightersReinforcement.h"
#include "menu/ui_kit/TooltipData.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class RegionRushStateProvider;
class RegionRushRewardsProvider;
class RegionRushFlowProvider;
class RegionRushDataProvider;
class RegionRushEventsProvider;
class RegionRushStateSystem;
class RegionRushRewardsSystem;
class RegionRushUniqueIdSystem;
class IRegionRushActivationState;
class IRegionRushRewardsState;
class RegionRushLeaderboardDataWrapper;
struct RegionRushStageData;

class RegionRushProvider final : public Gameplays::IRegionRushProvider {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::IRegionRushProvider>;
    using Inject =
        platform::di::Inject<RegionRushStateProvider&, RegionRushRewardsProvider&, RegionRushFlowProvider&,
                             RegionRushDataProvider&, RegionRushStateSystem&, RegionRushRewardsSystem&,
                             RegionRushUniqueIdSystem&, RegionRushEventsProvider&>;
    RegionRushProvider(RegionRushStateProvider& state, RegionRushRewardsProvider& rewards,
                       RegionRushFlowProvider& flow, RegionRushDataProvider& data,
                       RegionRushStateSystem& stateSystem, RegionRushRewardsSystem& rewardsSystem,
                       RegionRushUniqueIdSystem& ids, RegionRushEventsProvider& events)
        : _state(state),
          _rewards(rewards),
          _flow(flow),
          _data(data),
          _stateSystem(stateSystem),
          _rewardsSystem(rewardsSystem),
          _ids(ids),
          _events(events) {}
    RegionRushProvider(const RegionRushProvider&) = delete;
    RegionRushProvider& operator=(const RegionRushProvider&) = delete;

    [[nodiscard]] bool IsSystemActive() const;
    [[nodiscard]] bool IsSystemStarted() const;
    [[nodiscard]] bool IsSystemActiveAndStarted() const;
    // A won battle: one step while the race is active and started.
    void OnWin() override;
    void ChangeSystemActiveState(bool isActive);
    void ChangeSystemStartState(bool isStarted);
    void RequestCollectRewardsAndMoveToNextStage(std::function<void()> completed);
    // Collects a won stage not yet collected, without a callback and without moving on; true when
    // it collected.
    bool TryCollectStageRewards();
    [[nodiscard]] bool CanCollectStageRewards() const;
    [[nodiscard]] std::vector<Dravik::Tooltips::TooltipData> GetStageTooltipRewards() const;
    [[nodiscard]] const RegionRushStageData& GetCurrentStageData() const;
    [[nodiscard]] int GetWinStreakLevel() const;
    [[nodiscard]] std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>> GetBotsData() const;
    [[nodiscard]] int GetUniqueStageId() const;
    [[nodiscard]] int GetUniqueCycleId() const;
    [[nodiscard]] app::DateTime StartStageTime() const;
    [[nodiscard]] app::DateTime NextResetTime() const;
    // Ticks until the next reset, never negative.
    [[nodiscard]] std::int64_t GetEstimateFinishTime() const;
    [[nodiscard]] bool IsResetByTimeRequested() const;
    void Reset(bool isFullReset);
    void RequestBotWin();
    void ResetByTimer();
    void OnWinStreakCompleted();
    void Load();

    [[nodiscard]] IRegionRushActivationState& ActivationStateProvider() const;
    [[nodiscard]] IRegionRushRewardsState& RewardsState() const;
    [[nodiscard]] RegionRushDataProvider& DataProvider() const { return _data; }
    [[nodiscard]] RegionRushEventsProvider& EventsProvider() const { return _events; }
    [[nodiscard]] RegionRushFlowProvider& FlowProvider() const { return _flow; }

private:
    RegionRushStateProvider& _state;
    RegionRushRewardsProvider& _rewards;
    RegionRushFlowProvider& _flow;
    RegionRushDataProvider& _data;
    RegionRushStateSystem& _stateSystem;
    RegionRushRewardsSystem& _rewardsSystem;
    RegionRushUniqueIdSystem& _ids;
    RegionRushEventsProvider& _events;
};

}  // namespace brevok::RegionRush
