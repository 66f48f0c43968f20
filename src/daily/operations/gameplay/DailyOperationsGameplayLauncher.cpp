/*
 * Runs a launch as one straight sequence. The setup is a local value: it goes out to the objective
 * and modifier services, takes back what they report as current, and then reaches the level
 * system. Starting the battle takes no arguments and comes last, when that shared state is already
 * in place.
 */
#include "daily/operations/gameplay/DailyOperationsGameplayLauncher.h"

#include "battle/objectives/CombatObjectives.h"
#include "battle/start/GameStarterService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "daily/operations/gameplay/DailyOperationsLevelSystem.h"
#include "daily/operations/gameplay/DailyOperationsMenuPopupRequestState.h"
#include "daily/operations/queries/DailyOperationsBattleSetupData.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Gameplay {

void DailyOperationsGameplayLauncher::StartMission(int missionNumber) {
    DailyOperationsBattleSetupData setup = _stateQueryService.CreateBattleSetupData(missionNumber);
    _objectiveRuntimeContext.SetObjectiveType(setup.ObjectiveType);
    _battleModifierService.SetSelectedModifier(setup.ModifierType);
    // An override set in the battle rules wins; the held battle carries what is really played.
    setup.ObjectiveType = _objectiveRuntimeContext.CurrentObjectiveType();
    // Both reads must follow the selections above and precede LoadLevel, which copies the setup
    // into the held battle: a later change would stay in this local value.
    setup.ModifierType = _battleModifierService.CurrentModifierType();
    _levelSystem.LoadLevel(setup);
    // Requested after the level has loaded, so a LoadLevel that throws leaves no request behind.
    _menuPopupRequestState.RequestAutoOpen();
    platform::Log::Info(
        "DailyOperationsGameplayLauncher", "StartMission",
        "mission " + std::to_string(missionNumber) + " of operation " + std::to_string(setup.OperationId) +
            " on " + setup.LevelSelection.LevelId + " stage " +
            std::to_string(setup.LevelSelection.StageIndex) + ", objective " +
            std::string(Gameplays::CombatObjectiveTypeName(setup.ObjectiveType)) + ", modifier " +
            Gameplays::BattleModifiers::BattleModifierTypeExtensions::Name(setup.ModifierType));
    _gameStarterService.StartLevel();
}

}  // namespace brevok::App::DailyOperations::Gameplay
