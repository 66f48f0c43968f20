/*
 * Reacts to the end of a daily-operations battle by recording a win and releasing the held battle.
 * A win request marks the mission from the setup in the battle context but leaves that setup in
 * place until the end screen is ready to close. A loss or a leave releases it at once. Initialize
 * connects these reactions and Dispose disconnects them.
 */
#include "daily/operations/results/DailyOperationsGameplayResultHandler.h"

#include <exception>
#include <string>

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

void DailyOperationsGameplayResultHandler::Initialize() {
    // The handlers capture this, so the subscriptions must not outlive the object.
    _subscriptions.Add(_gameplayCompleteHandler.WinRequested,
                       [this](Gameplays::EGameMode mode) { OnWinRequested(mode); });
    _subscriptions.Add(_gameplayController.GameFinished,
                       [this](Gameplays::StopType stop) { OnGameFinished(stop); });
    _subscriptions.Add(_endGameEventDispatcher.EndGameScreenReadyToClose,
                       [this] { OnEndGameScreenReadyToClose(); });
}

void DailyOperationsGameplayResultHandler::Dispose() {
    _subscriptions.Clear();
}

void DailyOperationsGameplayResultHandler::OnWinRequested(Gameplays::EGameMode gameMode) {
    if (gameMode != Gameplays::EGameMode::DAILY_OPERATIONS) {
        return;
    }
    if (!_battleContext.HasCurrentBattle()) {
        platform::Log::Warning("DailyOperationsGameplayResultHandler", "OnWinRequested",
                               "no daily operations battle is held; nothing is marked");
        return;
    }
    // The win goes on to its screen whatever happens here. The completion belongs to the launch day:
    // the same number on a new day is another mission.
    try {
        const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
        _progressService.TrySetMissionCompletedOnDay(setup.GeneratedLocalDate, setup.MissionNumber, true);
    } catch (const std::exception& error) {
        platform::Log::Error("DailyOperationsGameplayResultHandler", "OnWinRequested", error.what());
    }
}

void DailyOperationsGameplayResultHandler::OnGameFinished(Gameplays::StopType stopType) {
    // Other stop types leave the battle held, because OnWinRequested still needs its setup;
    // OnEndGameScreenReadyToClose releases it later.
    if ((stopType == Gameplays::StopType::Lose || stopType == Gameplays::StopType::Leave) &&
        _battleContext.HasCurrentBattle()) {
        ClearBattleState();
    }
}

void DailyOperationsGameplayResultHandler::OnEndGameScreenReadyToClose() {
    // This event carries no game mode, so the held battle is what tells that it concerns daily
    // operations. After a loss or a leave nothing is held and the call does nothing.
    if (_battleContext.HasCurrentBattle()) {
        ClearBattleState();
    }
}

// The context and the selected modifier are reset together, so the mission's modifier does not
// stay selected for the next battle.
void DailyOperationsGameplayResultHandler::ClearBattleState() {
    _battleContext.ClearCurrentBattle();
    _battleModifierService.ResetSelectedModifierToDefault();
}

}  // namespace brevok::App::DailyOperations::Gameplay
