/*
 * Activation, start and finish follow one pattern: check the state, pass the call to each system,
 * save, and only then notify. A rival's win and an expiry first note the stage's numbers, then
 * finish the stage, and when the race starts over they go back to stage index 0 and reset fully.
 * The player's win stops after the finish, leaving the stage in place until its rewards are
 * collected. Collection then moves the race on without a save of its own.
 */
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/analytics/RegionRushAnalytics.h"
#include "pvp/region_rush/flow/IRegionRushWindowFlow.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushStateProvider.h"
#include "pvp/region_rush/flow/RegionRushSystems.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"
#include "pvp/region_rush/model/RegionRushEventCounterDataProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

RegionRushFlowProvider::RegionRushFlowProvider(
    const RegionRushSystems& systems, RegionRushStageController& stages, RegionRushStateProvider& state,
    RegionRushRewardsProvider& rewardsProvider, RegionRushRewardsSystem& rewards,
    RegionRushTimerSystem& timer, RegionRushEventsProvider& events, RegionRushDataProvider& data,
    RegionRushEventCounterDataProvider& counter, RegionRushAnalytics& analytics,
    platform::ISettingsStore& store)
    : _systems(systems),
      _stages(stages),
      _state(state),
      _rewardsProvider(rewardsProvider),
      _rewards(rewards),
      _timer(timer),
      _events(events),
      _data(data),
      _counter(counter),
      _analytics(analytics),
      _store(store) {}

template <class Call>
void RegionRushFlowProvider::FanOut(Call call) {
    // Systems run one after another in the order All() gives, so a later one sees what the earlier
    // ones have changed.
    for (IRegionRushSystem* system : _systems.All()) {
        call(*system);
    }
}

void RegionRushFlowProvider::ChangeSystemActiveState(bool isActive) {
    if (isActive) {
        (void)TryActivate();
    } else {
        (void)TryDeactivate();
    }
}

bool RegionRushFlowProvider::TryActivate() {
    if (_state.IsSystemActive()) {
        return false;
    }
    FanOut([](IRegionRushSystem& system) { system.OnActivated(); });
    _store.Save();
    return true;
}

bool RegionRushFlowProvider::TryDeactivate() {
    if (!_state.IsSystemActive()) {
        return false;
    }
    FanOut([](IRegionRushSystem& system) { system.OnDeactivated(); });
    _store.Save();
    return true;
}

void RegionRushFlowProvider::ChangeSystemStartState(bool isStarted) {
    if (isStarted) {
        (void)TryStartStage();
    } else {
        (void)TryFinishStage();
    }
}

bool RegionRushFlowProvider::TryStartStage() {
    // A second request while a stage runs stops here, before the counter, so one start is counted
    // once.
    if (!_state.IsSystemActive() || _state.IsSystemStarted()) {
        return false;
    }
    FanOut([](IRegionRushSystem& system) { system.OnStartRequested(); });
    // Counted before the save, so the stored start and its count go together; the same number is
    // sent to analytics.
    const int count = _counter.IncEventCount();
    _store.Save();
    _events.InvokeStageStarted();
    _analytics.TrackStageStarted(GetCurrentStageNumber(), count);
    return true;
}

bool RegionRushFlowProvider::TryFinishStage() {
    if (!_state.IsSystemActiveAndStarted()) {
        return false;
    }
    FanOut([](IRegionRushSystem& system) { system.OnFinishRequested(); });
    _store.Save();
    // Raised for a rival's win and an expiry too, since they also finish through here, so by
    // itself it does not mean the player won.
    _events.InvokeStageCompleted();
    return true;
}

void RegionRushFlowProvider::Load() {
    // There is no state check here; RegionRushAutoStartController calls this only while the race
    // is active.
    FanOut([](IRegionRushSystem& system) { system.OnLoad(); });
}

RegionRushFlowProvider::FinishNote RegionRushFlowProvider::NoteFinish() const {
    return {GetCurrentStageNumber(), _counter.GetCurrentEventCount(), GetCurrentPlace(),
            _data.GetSecondsFromStart()};
}

void RegionRushFlowProvider::OnWinStreakCompleted() {
    // Numbers and rewards are read while the stage is still running, before the finish reaches the
    // systems.
    const FinishNote note = NoteFinish();
    _analytics.TrackPlayerWin(note.Stage, note.EventCount, note.Place, note.Seconds, GetCurrentStageReward());
    (void)TryFinishStage();
}

void RegionRushFlowProvider::RequestBotWin() {
    const FinishNote note = NoteFinish();
    _analytics.TrackBotWin(note.Stage, note.EventCount, note.Place, note.Seconds);
    (void)TryFinishStage();
    // The index goes back to 0 before the reset, so the systems already see the first stage when
    // they handle it.
    _stages.ChangeStageNumber(0);
    Reset(true);
    // An open window switches to the race-over view at once; otherwise the event leaves the
    // reaction to its listeners.
    if (IsWindowOpen()) {
        _windows->EnterRaceIsOver(TriggeredPlacement);
    } else {
        _events.InvokeLoseEventRequested();
    }
}

void RegionRushFlowProvider::ResetByTimer() {
    const FinishNote note = NoteFinish();
    const bool finished = TryFinishStage();
    // The note had to be taken before the finish, but it is sent only if a stage was really
    // running. An expiry between stages tracks nothing.
    if (finished) {
        _analytics.TrackStageExpired(note.Stage, note.EventCount, note.Place, note.Seconds);
    }
    if (_rewardsProvider.CanCollectStageRewards()) {
        // The won stage stays collectable; its collection starts the race over.
        return;
    }
    _stages.ChangeStageNumber(0);
    Reset(true);
    // With no window open an expiry stays quiet: unlike a rival's win, it raises no lose event.
    if (finished && IsWindowOpen()) {
        _windows->EnterRaceIsOver(TriggeredPlacement);
    }
}

void RegionRushFlowProvider::Reset(bool isFullReset) {
    ResetWithoutCommit(isFullReset);
    _store.Save();
    // A partial reset, as between two stages, does not end the cycle, so only a full one raises
    // the event, after the save.
    if (isFullReset) {
        _events.InvokeCycleCompleted();
    }
}

void RegionRushFlowProvider::ResetWithoutCommit(bool isFullReset) {
    // Does not save, so a caller can store the reset together with other changes: Reset and
    // TryMoveToNextStage save right after it, and a collection relies on the grant's commit.
    FanOut([isFullReset](IRegionRushSystem& system) { system.OnResetRequested(isFullReset); });
}

void RegionRushFlowProvider::RequestCollectRewardsAndMoveToNextStage(std::function<void()> completed) {
    // The move runs inside the collection, after the collected mark and before the grant, so the
    // grant's one commit carries the mark, the next stage and the rewards together.
    (void)_rewardsProvider.TryCollectStageRewards(std::move(completed), [this] { (void)MoveToNextStage(); });
}

bool RegionRushFlowProvider::TryMoveToNextStage() {
    const bool moved = MoveToNextStage();
    if (moved) {
        _store.Save();
    }
    return moved;
}

bool RegionRushFlowProvider::MoveToNextStage() {
    if (!_state.IsSystemActive()) {
        return false;
    }
    const bool advanced = _stages.TryIncreaseStage();
    // The race starts over when the stage cannot advance or a timer reset is waiting. In the
    // second case the index may just have gone up, for example from 1 to 2, and is then
    // overwritten with 0. Otherwise the new index stays and only a partial reset follows.
    if (!advanced || _timer.IsResetRequested()) {
        (void)_counter.IncEventCount();
        _stages.ChangeStageNumber(0);
        ResetWithoutCommit(true);
    } else {
        ResetWithoutCommit(false);
    }
    return true;
}

int RegionRushFlowProvider::GetCurrentStageNumber() const {
    return _data.GetCurrentStageNumber();
}

int RegionRushFlowProvider::GetCurrentPlace() const {
    return _data.GetCurrentPlace();
}

std::vector<project::Rewards::RewardEntityData> RegionRushFlowProvider::GetCurrentStageReward() const {
    return _rewards.GetRewards();
}

bool RegionRushFlowProvider::IsWindowOpen() const {
    // The null test comes first, so a detached window flow counts as no open window and callers
    // may use _windows once this returns true.
    return _windows != nullptr && _windows->IsAnyStatePlaying();
}

}  // namespace brevok::RegionRush
