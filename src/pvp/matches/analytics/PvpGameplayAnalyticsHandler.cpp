/*
 * Turns battle events into saved data blocks and sent events. Pre-start saves what is known before
 * the battle, the start takes the time stamp and sends, and a pause or stop adds a result measured
 * from that stamp. _wasLevelStarted ties the steps together: OnGameStarted sets it, OnGameStopped
 * clears it, and pauses and stops are ignored without it. The flag in _data carries an interrupted
 * battle over to the next launch, where OnInitialized picks it up.
 */
#include "pvp/matches/analytics/PvpGameplayAnalyticsHandler.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "pvp/matches/analytics/PvpGameplayAnalytics.h"
#include "pvp/matches/analytics/PvpGameplayAnalyticsData.h"
#include "pvp/matches/analytics/PvpLeagueAnalyticsEventData.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Pvp::Analytics {

using Gameplays::EGameMode;
using Gameplays::StopType;
using Gameplays::Analytics::LevelAnalyticsEventData;
using Gameplays::Analytics::LevelCommonAnalyticsEventData;
using Gameplays::Analytics::LevelResourcesAnalyticsEventData;
using Gameplays::Analytics::LevelResultAnalyticsEventData;
using Gameplays::Analytics::RewardsMap;

// gameplay may be null; the other dependencies are held by reference and must outlive the handler.
PvpGameplayAnalyticsHandler::PvpGameplayAnalyticsHandler(
    Gameplays::GameplayController* gameplay, Gameplays::GameplayStateController& state,
    Gameplays::ILevelController& levels, Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver& loadoutSaver,
    PvpPlayerDataController& player, PvpPlayerLeagueController& league, PvpGameplayAnalytics& analytics,
    PvpGameplayAnalyticsData& data, platform::Clock& clock)
    : _gameplayController(gameplay),
      _gameplayStateController(state),
      _levelController(levels),
      _loadoutAnalyticsDataSaver(loadoutSaver),
      _pvpPlayerDataController(player),
      _playerLeagueController(league),
      _analytics(analytics),
      _data(data),
      _clock(clock) {}

void PvpGameplayAnalyticsHandler::Initialize() {
    if (_gameplayController != nullptr) {
        _subscriptions.Add(_gameplayController->Initialized, [this] { OnInitialized(); });
        _subscriptions.Add(_gameplayController->Paused, [this](bool paused) { OnPaused(paused); });
    }
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType stop) { OnGameStopped(stop); });
}

// The subscribed lambdas capture this, so they must be dropped before the handler goes away.
void PvpGameplayAnalyticsHandler::Dispose() {
    _subscriptions.Clear();
}

int PvpGameplayAnalyticsHandler::GetLevelProgression(StopType stop) {
    switch (stop) {
        case StopType::Win:
            return 100;
        case StopType::Leave:
        case StopType::Close:
            return 50;
        case StopType::Lose:
            return 0;
    }
    // Reached only by a value outside the four cases, which then counts as no progress.
    return 0;
}

// For example, 12.5 gives 12 and 13.5 gives 14.
int PvpGameplayAnalyticsHandler::RoundTime(double seconds) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(seconds));
}

bool PvpGameplayAnalyticsHandler::IsPvp() const {
    return _levelController.GameMode() == EGameMode::PVP;
}

void PvpGameplayAnalyticsHandler::SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier) {
    // The block has to be saved first, because the event is built from the saved blocks.
    SaveResources(&rewards, useMultiplier);
    _analytics.SendLevelFinishEvent();
}

void PvpGameplayAnalyticsHandler::SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier) {
    SaveResources(&rewards, useMultiplier);
    _analytics.SendLevelRewardsEvent();
}

// Saves nothing itself: OnGameStopped has to store the result and the resources before calling it.
void PvpGameplayAnalyticsHandler::SentLevelLeaveEvent() {
    _analytics.SendLevelFinishEvent();
}

// Needs no mode check, since the flag is raised only by OnPaused, which has already made one.
void PvpGameplayAnalyticsHandler::OnInitialized() {
    if (!_data.IsGameStartedButNotCompleted()) {
        return;
    }
    _analytics.SendLevelFinishEvent();
    // Clearing with save commits the 0, so a later launch does not find the old flag and report
    // the same battle again.
    _data.SetGameStartedButNotCompleted(false, true);
}

void PvpGameplayAnalyticsHandler::OnPaused(bool paused) {
    if (!IsPvp() || !_wasLevelStarted || !_gameplayStateController.IsGameStarted()) {
        return;
    }
    if (paused) {
        // The closed result is written on going to the background because a killed app gets no
        // later chance. A battle started at 100.0 and paused at 130.4 is saved as Close, progress
        // 50 and 30 seconds. After a resume, OnGameStopped saves the real result under the same
        // key.
        SaveResult(StopType::Close);
        SaveResources(nullptr, false);
    }
    // Follows the pause state: raised on pause, lowered on resume, and committed at once both
    // times.
    _data.SetGameStartedButNotCompleted(paused, true);
}

void PvpGameplayAnalyticsHandler::OnGamePreStarted() {
    if (!IsPvp()) {
        return;
    }
    // Counted before GamesCount is read below, so the number in the common block includes this
    // battle.
    _pvpPlayerDataController.IncGamesCount(false);
    _loadoutAnalyticsDataSaver.Save();
    Dravik::Analytics::AnalyticsEventsDataSaver& saver = _analytics.Saver();
    saver.TrySaveEventData(PvpLeagueAnalyticsEventData::PREFS_KEY,
                           std::make_shared<PvpLeagueAnalyticsEventData>(_playerLeagueController.League()), false);
    const int games = _pvpPlayerDataController.GamesCount();
    saver.TrySaveEventData(LevelCommonAnalyticsEventData::PREFS_KEY,
                           std::make_shared<LevelCommonAnalyticsEventData>(games, games, 1), false);
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    // Joins the level name and stage index: level "arena" at stage 2 gives "arena_2". Without a
    // current level the name is "_0".
    const std::string name =
        level != nullptr ? level->Name() + "_" + std::to_string(level->CurrentStageIndex()) : std::string("_0");
    saver.TrySaveEventData(LevelAnalyticsEventData::PREFS_KEY,
                           std::make_shared<LevelAnalyticsEventData>(
                               name, _pvpPlayerDataController.TryToWinCount(), EGameMode::PVP),
                           false);
    // The three blocks above are handed over with false, and this one call then saves them
    // together.
    saver.SaveData();
}

void PvpGameplayAnalyticsHandler::OnGameStarted() {
    if (!IsPvp()) {
        return;
    }
    // Lets the pause and stop handlers act; the time stamp below is the zero point for the
    // duration they save.
    _wasLevelStarted = true;
    _startLevelTimestamp = _clock.Time();
    _analytics.SendLevelStartEvent();
}

void PvpGameplayAnalyticsHandler::OnGameStopped(StopType stop) {
    if (!IsPvp() || !_wasLevelStarted) {
        return;
    }
    SaveResult(stop);
    // A left battle is sent from here, so its resources are saved without rewards first. For the
    // other stops only the result is stored, ready for a later SendLevelFinishEvent.
    if (stop == StopType::Leave) {
        SaveResources(nullptr, false);
        SentLevelLeaveEvent();
    }
    // Reset last, so that another stop or pause is ignored until the next PvP start.
    _wasLevelStarted = false;
}

void PvpGameplayAnalyticsHandler::SaveResult(StopType stop) {
    _analytics.Saver().TrySaveEventData(
        LevelResultAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResultAnalyticsEventData>(stop, GetLevelProgression(stop),
                                                        RoundTime(_clock.Time() - _startLevelTimestamp), 0, 0),
        true);
}

// rewards is null for a left or closed battle, which has none to report.
void PvpGameplayAnalyticsHandler::SaveResources(const RewardsMap* rewards, bool useMultiplier) {
    _analytics.Saver().TrySaveEventData(
        LevelResourcesAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResourcesAnalyticsEventData>(nullptr, useMultiplier, rewards), false);
}

}  // namespace brevok::Pvp::Analytics
