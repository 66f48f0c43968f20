/*
 * Turns battle events into saved parameter blocks and sends the events that report them. A battle
 * passes through OnGamePreStarted, OnGameStarted and OnGameStopped; the first fills the blocks,
 * the second opens the timed part that _wasLevelStarted marks, and the last closes it. The send
 * calls of _analytics take no arguments here, so anything an event should report has to be in the
 * saver before the call. Pausing writes a provisional result together with a stored flag, which
 * OnInitialized looks at in a later run.
 */
#include "battle/analytics/GameplayAnalyticsHandler.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/ILeaderAbilityUsage.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

// Only stores its dependencies; events arrive once Initialize has run. leaderAbilities and
// startBonuses may be null and are tested before use.
GameplayAnalyticsHandler::GameplayAnalyticsHandler(
    GameplayController& gameplay, GameplayStateController& state, GameplayDataController& data,
    LevelSystem& levelSystem, LevelController& levels, IFightersReinforcement& reinforcement,
    LevelLoadoutAnalyticsDataSaver& loadoutSaver, GameplayAnalytics& analytics, platform::Clock& clock,
    platform::ISettingsStore& store, ILeaderAbilityUsage* leaderAbilities, IStartBonusesAnalytics* startBonuses)
    : _gameplay(gameplay),
      _state(state),
      _data(data),
      _levelSystem(levelSystem),
      _levels(levels),
      _reinforcement(reinforcement),
      _loadoutSaver(loadoutSaver),
      _analytics(analytics),
      _clock(clock),
      _store(store),
      _leaderAbilities(leaderAbilities),
      _startBonuses(startBonuses) {}

void GameplayAnalyticsHandler::Initialize() {
    _subscriptions.Add(_gameplay.Initialized, [this] { OnInitialized(); });
    _subscriptions.Add(_gameplay.Paused, [this](bool paused) { OnPaused(paused); });
    _subscriptions.Add(_state.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_state.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_state.GameStopped, [this](StopType stop) { OnGameStopped(stop); });
}

void GameplayAnalyticsHandler::Dispose() {
    _subscriptions.Clear();
}

// The switch covers the known stops; a value outside them falls through to 0, the same as a loss.
int GameplayAnalyticsHandler::GetLevelProgression(StopType stop) {
    switch (stop) {
        case StopType::Win:
            return 100;
        case StopType::Leave:
        case StopType::Close:
            return 50;
        case StopType::Lose:
            return 0;
    }
    return 0;
}

// The subscriptions stay active in every mode, so the battle callbacks ask this first. The two
// public senders don't, because the router has already matched ProviderKey to the current mode.
bool GameplayAnalyticsHandler::IsMainSaga() const {
    return _levels.GameMode() == EGameMode::MAIN_SAGA;
}

// Rewards reach the event through the saved resources block, so saving has to come before sending.
void GameplayAnalyticsHandler::SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier) {
    SaveResources(&rewards, useMultiplier);
    _analytics.SendLevelFinishEvent();
}

void GameplayAnalyticsHandler::SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier) {
    SaveResources(&rewards, useMultiplier);
    _analytics.SendLevelRewardsEvent();
}

void GameplayAnalyticsHandler::OnInitialized() {
    // A missing key reads as 0, so a first run reports nothing.
    if (_store.GetInt(GameStartedButNotCompletedKey, 0) != 0) {
        // The event relies on blocks left by the earlier run, so it must go out before
        // OnGamePreStarted replaces them. The flag is cleared after sending.
        _analytics.SendLevelFinishEvent();
        SetGameStartedButNotCompleted(false);
    }
}

void GameplayAnalyticsHandler::OnPaused(bool paused) {
    if (!_wasLevelStarted || !IsMainSaga() || !_state.IsGameStarted()) {
        return;
    }
    // Resuming passes false and clears the flag, so a battle that goes on is not reported as
    // closed. The Close result may stay saved, since OnGameStopped later saves the real one under
    // the same key.
    SetGameStartedButNotCompleted(paused);
    if (paused) {
        SaveResult(StopType::Close);
        SaveResources(nullptr, false);
    }
}

void GameplayAnalyticsHandler::OnGamePreStarted() {
    if (!IsMainSaga()) {
        return;
    }
    _loadoutSaver.Save();
    // The counters are updated before the blocks below read them. With last level 7, preparing 7
    // again raises its try count, while preparing 8 restarts the count and remembers 8 as the last
    // level.
    _data.IncAbsoluteTryNum();
    const int levelNumber = _data.AbsoluteLevelNum();
    if (levelNumber == _data.LastLevelNumber()) {
        _data.IncLevelTryNum();
    } else {
        _data.ClearTries(1);
        _data.SetLastLevel(levelNumber);
    }
    // The location loop is reported from 1: LocationsLoop() of 0 is saved as 1.
    Dravik::Analytics::AnalyticsEventsDataSaver& saver = _analytics.Saver();
    saver.TrySaveEventData(LevelCommonAnalyticsEventData::PREFS_KEY,
                           std::make_shared<LevelCommonAnalyticsEventData>(
                               levelNumber, _data.AbsoluteTryNum(), _levelSystem.LocationsLoop() + 1),
                           false);
    // A level named "Forest" at stage 2 gives "Forest_2"; without a current level the name is just
    // "_0".
    const LevelInfo* level = _levels.CurrentLevel();
    const std::string name = level != nullptr
                                 ? level->Name() + "_" + std::to_string(level->CurrentStageIndex())
                                 : std::string("_0");
    saver.TrySaveEventData(
        LevelAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelAnalyticsEventData>(name, _data.LevelTryNum(), EGameMode::MAIN_SAGA), false);
    // One flush at the end covers the counters and the blocks, which were saved without flushing.
    _store.Save();
}

void GameplayAnalyticsHandler::OnGameStarted() {
    if (!IsMainSaga()) {
        return;
    }
    _wasLevelStarted = true;
    _startLevelTimestamp = _clock.Time();
    _analytics.SendLevelStartEvent();
}

void GameplayAnalyticsHandler::OnGameStopped(StopType stop) {
    // A stop without a preceding OnGameStarted has no valid start time, so it saves no result.
    if (!IsMainSaga() || !_wasLevelStarted) {
        return;
    }
    SaveResult(stop);
    if (stop == StopType::Leave) {
        SaveResources(nullptr, false);
        _analytics.SendLevelFinishEvent();
    }
    // Cleared last, so a repeated stop is ignored and a pause on the result screen can't mark the
    // finished battle as unfinished.
    _wasLevelStarted = false;
}

void GameplayAnalyticsHandler::SaveResult(StopType stop) {
    // Halves to even, as the default rounding mode rounds.
    const int time = static_cast<int>(std::nearbyint(_clock.Time() - _startLevelTimestamp));
    const int abilityUses = _leaderAbilities ? _leaderAbilities->PlayerLeaderAbilityUsedCount() : 0;
    _analytics.Saver().TrySaveEventData(
        LevelResultAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResultAnalyticsEventData>(stop, GetLevelProgression(stop), time,
                                                        _reinforcement.RequestsCount(), abilityUses),
        true);
}

// rewards is null when the battle was left or closed, as nothing was earned. spends lives only for
// this call, so no pointer to it may be kept. Two reinforcement requests become the entry
// ("reinforcement", 2); zero requests add no entry.
void GameplayAnalyticsHandler::SaveResources(const RewardsMap* rewards, bool useMultiplier) {
    RewardsMap spends;
    const int reinforcements = _reinforcement.RequestsCount();
    if (reinforcements > 0) {
        spends.emplace_back("reinforcement", reinforcements);
    }
    if (_startBonuses != nullptr) {
        _startBonuses->AddActivatedBonusesForAnalytics(spends);
    }
    _analytics.Saver().TrySaveEventData(
        LevelResourcesAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResourcesAnalyticsEventData>(&spends, useMultiplier, rewards), false);
}

// Flushed at once, because an app closed in the background may get no later chance to write the
// flag.
void GameplayAnalyticsHandler::SetGameStartedButNotCompleted(bool value) {
    _store.SetInt(GameStartedButNotCompletedKey, value ? 1 : 0);
    _store.Save();
}

}  // namespace brevok::Gameplays::Analytics
