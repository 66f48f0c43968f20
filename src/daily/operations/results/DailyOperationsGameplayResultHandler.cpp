#include "daily/operations/results/DailyOperationsGameplayResultHandler.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "app/info/IDateTimeProvider.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

namespace {

bool IsSameDate(const app::DateTime& a, const app::DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

std::string DateText(const app::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

}  // namespace

void DailyOperationsGameplayResultHandler::Initialize() {
    _subscriptions.Add(_gameplayCompleteHandler.WinRequested,
                       [this](Gameplays::EGameMode mode) { OnWinRequested(mode); });
    _subscriptions.Add(_gameplayController.GameFinished, [this](Gameplays::StopType stop) { OnGameFinished(stop); });
    _subscriptions.Add(_endGameEventDispatcher.EndGameScreenReadyToClose, [this] { OnEndGameScreenReadyToClose(); });
}

void DailyOperationsGameplayResultHandler::Dispose() {
    _subscriptions.Clear();
}

void DailyOperationsGameplayResultHandler::OnWinRequested(Gameplays::EGameMode gameMode) {
    if (gameMode != Gameplays::EGameMode::DAILY_OPERATIONS) {
        return;
    }
    // The win goes on to its screen whatever happens here.
    try {
        CompleteHeldMission();
    } catch (const std::exception& error) {
        platform::Log::Error("DailyOperationsGameplayResultHandler", "OnWinRequested", error.what());
    }
}

void DailyOperationsGameplayResultHandler::CompleteHeldMission() {
    if (!_battleContext.HasCurrentBattle()) {
        platform::Log::Warning("DailyOperationsGameplayResultHandler", "OnWinRequested",
                               "no daily operations battle is held; nothing is marked");
        return;
    }
    const DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    const app::DateTime today = _dateTimeProvider.Now();
    // Only one day is kept: once the date has moved on, the launch day's missions are gone and the
    // same number on the new day is another mission.
    if (!IsSameDate(setup.LaunchLocalDate, today)) {
        platform::Log::Warning("DailyOperationsGameplayResultHandler", "OnWinRequested",
                               fmt::format("mission {} was launched on {}, a day that is gone (today is {}); "
                                           "nothing is marked",
                                           setup.MissionNumber, DateText(setup.LaunchLocalDate), DateText(today)));
        return;
    }
    if (!_progressService.TrySetMissionCompleted(setup.MissionNumber, true)) {
        platform::Log::Info("DailyOperationsGameplayResultHandler", "OnWinRequested",
                            fmt::format("mission {} was already completed today", setup.MissionNumber));
    }
}

void DailyOperationsGameplayResultHandler::OnGameFinished(Gameplays::StopType stopType) {
    if ((stopType == Gameplays::StopType::Lose || stopType == Gameplays::StopType::Leave) &&
        _battleContext.HasCurrentBattle()) {
        ClearBattleState();
    }
}

void DailyOperationsGameplayResultHandler::OnEndGameScreenReadyToClose() {
    if (_battleContext.HasCurrentBattle()) {
        ClearBattleState();
    }
}

void DailyOperationsGameplayResultHandler::ClearBattleState() {
    _battleContext.ClearCurrentBattle();
    _battleModifierService.ResetSelectedModifierToDefault();
}

}  // namespace brevok::App::DailyOperations::Gameplay
