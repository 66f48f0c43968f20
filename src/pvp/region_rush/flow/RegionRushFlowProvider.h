// Every transition of the race: activation, start, finish, the player's and a rival's win, the
// daily expiry, collecting a won stage and moving on, and resets. Each one hands the transition to
// the eight systems in their order, then raises the hub's events and sends the analytics. Calls in
// the wrong state return false and change nothing.
#pragma once

#include <functional>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushSystems;
class RegionRushStageController;
class RegionRushStateProvider;
class RegionRushRewardsProvider;
class RegionRushRewardsSystem;
class RegionRushTimerSystem;
class RegionRushEventsProvider;
class RegionRushDataProvider;
class RegionRushEventCounterDataProvider;
class RegionRushAnalytics;
class IRegionRushWindowFlow;

class RegionRushFlowProvider final {
public:
    static constexpr const char* TriggeredPlacement = "triggered";

    using Inject =
        platform::di::Inject<const RegionRushSystems&, RegionRushStageController&, RegionRushStateProvider&,
                             RegionRushRewardsProvider&, RegionRushRewardsSystem&, RegionRushTimerSystem&,
                             RegionRushEventsProvider&, RegionRushDataProvider&,
                             RegionRushEventCounterDataProvider&, RegionRushAnalytics&,
                             platform::ISettingsStore&>;
    RegionRushFlowProvider(const RegionRushSystems& systems, RegionRushStageController& stages,
                           RegionRushStateProvider& state, RegionRushRewardsProvider& rewardsProvider,
                           RegionRushRewardsSystem& rewards, RegionRushTimerSystem& timer,
                           RegionRushEventsProvider& events, RegionRushDataProvider& data,
                           RegionRushEventCounterDataProvider& counter, RegionRushAnalytics& analytics,
                           platform::ISettingsStore& store);
    RegionRushFlowProvider(const RegionRushFlowProvider&) = delete;
    RegionRushFlowProvider& operator=(const RegionRushFlowProvider&) = delete;

    // The window flow asked by a rival's win and an expiry; null detaches.
    void AttachWindowFlow(IRegionRushWindowFlow* windows) { _windows = windows; }

    void ChangeSystemActiveState(bool isActive);
    bool TryActivate();
    bool TryDeactivate();
    void ChangeSystemStartState(bool isStarted);
    bool TryStartStage();
    bool TryFinishStage();
    void Load();
    void RequestBotWin();
    void ResetByTimer();
    void Reset(bool isFullReset);
    // Collects the stage rewards and moves on; completed runs when the rewards popup starts to hide
    // (at once when they were already collected or there is nothing to show).
    void RequestCollectRewardsAndMoveToNextStage(std::function<void()> completed);
    bool TryMoveToNextStage();
    void OnWinStreakCompleted();
    [[nodiscard]] int GetCurrentStageNumber() const;
    [[nodiscard]] int GetCurrentPlace() const;
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetCurrentStageReward() const;

private:
    template <class Call>
    void FanOut(Call call);
    // Notes the stage's numbers before a transition changes them, for the finish analytics.
    struct FinishNote {
        int Stage = 0;
        int EventCount = 0;
        int Place = 0;
        int Seconds = 0;
    };
    [[nodiscard]] FinishNote NoteFinish() const;
    void ResetWithoutCommit(bool isFullReset);
    [[nodiscard]] bool IsWindowOpen() const;
    bool MoveToNextStage();

    const RegionRushSystems& _systems;
    RegionRushStageController& _stages;
    RegionRushStateProvider& _state;
    RegionRushRewardsProvider& _rewardsProvider;
    RegionRushRewardsSystem& _rewards;
    RegionRushTimerSystem& _timer;
    RegionRushEventsProvider& _events;
    RegionRushDataProvider& _data;
    RegionRushEventCounterDataProvider& _counter;
    RegionRushAnalytics& _analytics;
    platform::ISettingsStore& _store;
    IRegionRushWindowFlow* _windows = nullptr;
};

}  // namespace brevok::RegionRush
