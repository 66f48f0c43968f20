/*
 * Ties three event sources together: the PvP levels name the chosen level, the level controller
 * reports what was instantiated, and the gameplay state reports how the battle stopped. Initialize
 * has to run before StartPvpLevel, or the choice goes unrecorded and the level never counts as
 * ready.
 */
#include "pvp/matches/flow/PvpController.h"

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelConfig.h"
#include "battle/state/GameplayStateController.h"
#include "pvp/matches/flow/PvpLevelsSystem.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"

namespace brevok::Pvp {

PvpController::PvpController(PvpLevelsSystem& levels, Gameplays::ILevelController& levelController,
                             Gameplays::GameplayStateController& gameplayState,
                             PvpPlayerDataController& player,
                             Analytics::PvpLeaderboardActionAnalyticsHandler& leaderboardAnalytics)
    : _levels(levels),
      _levelController(levelController),
      _gameplayState(gameplayState),
      _player(player),
      _leaderboardAnalytics(leaderboardAnalytics) {}

void PvpController::Initialize() {
    _subscriptions.Add(_levels.LevelChanged,
                       [this](const Gameplays::LevelConfig& level) { _chosenLevelId = level.Id(); });
    _subscriptions.Add(_levelController.LevelChanged,
                       [this](const std::string& id, Gameplays::LevelInfo&) { OnLevelInstantiated(id); });
    _subscriptions.Add(_gameplayState.GameStopped, [this](Gameplays::StopType stop) {
        // The mode is asked at the moment of the stop, so battles of other modes leave the profile
        // and the leaderboard alone.
        if (!IsPvpLevel()) {
            return;
        }
        if (stop == Gameplays::StopType::Lose) {
            _player.AddGameResult(false, true);
        } else if (stop == Gameplays::StopType::Win) {
            _player.AddGameResult(true, true);
            _leaderboardAnalytics.TrackWin();
        }
    });
}

void PvpController::Dispose() {
    // The handlers capture this, so they must be gone before the controller is.
    _subscriptions.Clear();
}

bool PvpController::IsPvpLevel() const {
    return _levelController.GameMode() == Gameplays::EGameMode::PVP;
}

void PvpController::StartPvpLevel() {
    // Reset before the load: if the level events fire during LoadRandomLevel, a later reset would
    // wipe out the readiness they set.
    _isPvpLevelReady = false;
    _levels.LoadRandomLevel();
}

void PvpController::OnLevelInstantiated(const std::string& levelId) {
    // With "a" chosen, instantiating "b" changes nothing and "a" sets the flag. While no level has
    // been chosen, no id matches.
    if (_chosenLevelId && *_chosenLevelId == levelId) {
        _isPvpLevelReady = true;
    }
}

}  // namespace brevok::Pvp
