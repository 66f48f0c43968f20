/*
 * Decides whether the held day can stay, and builds a new one when it cannot. The usual path runs
 * from the date and validity checks through the configuration check to generation, which picks the
 * operation, resolves its missions, rolls a modifier and stores the result. The day and the
 * history of used modifiers both live in the runtime data controller, and the roll reads them
 * before the new day replaces the old. Generating and rerolling share one roll routine, so both
 * draw from the same history.
 */
#include "daily/operations/generation/DailyOperationsGeneratorController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/time/DateTimeExtensions.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/generation/DailyOperationsLevelResolver.h"
#include "daily/operations/generation/DailyOperationsPlayerSkinsSnapshotFactory.h"
#include "daily/operations/roll/DailyOperationsModifierRollService.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations {
namespace {

constexpr const char* ClassName = "DailyOperationsGeneratorController";

}  // namespace

bool DailyOperationsGeneratorController::EnsureCurrentDayAndReturnGenerated(const app::DateTime& localDate) {
    // Data held for another date is not cleared here: generation still reads its modifier to avoid
    // an immediate repeat. If generation turns out to be impossible, that old day stays held, and
    // HasCurrentDayData answers false for the new date.
    if (_runtimeDataController.HasCurrentRuntimeData() &&
        _runtimeDataController.CurrentRuntimeData().IsGeneratedForDate(localDate)) {
        if (IsRuntimeDataValid(_runtimeDataController.CurrentRuntimeData())) {
            return false;
        }
        platform::Log::Warning(ClassName, "EnsureCurrentDayAndReturnGenerated",
                               "invalid runtime data was detected, data will be regenerated");
        // Once cleared, the data no longer counts as held, so regeneration starts again at roll
        // number 1 with no last modifier. If the configuration cannot generate a day, nothing is
        // held afterwards.
        _runtimeDataController.ClearCurrentRuntimeData(true);
    }
    if (!CanGenerate(localDate)) {
        return false;
    }
    try {
        GenerateForDate(localDate, true);
    } catch (const std::exception& failure) {
        // CanGenerate ruled out the known causes; anything else must not reach the menu either.
        platform::Log::Error(ClassName, "EnsureCurrentDayAndReturnGenerated", failure.what());
        return false;
    }
    return true;
}

bool DailyOperationsGeneratorController::HasCurrentDayData(const app::DateTime& localDate) const {
    return _runtimeDataController.HasCurrentRuntimeData() &&
           _runtimeDataController.CurrentRuntimeData().IsGeneratedForDate(localDate);
}

bool DailyOperationsGeneratorController::HasCurrentDayMissions(const app::DateTime& localDate) const {
    // A day can be stored with no missions, when no level was found for them, so holding the day's
    // data is not enough to offer play.
    return HasCurrentDayData(localDate) && !_runtimeDataController.CurrentRuntimeData().Missions.empty();
}

bool DailyOperationsGeneratorController::CanGenerate(const app::DateTime& localDate) {
    const char* reason = nullptr;
    if (_config.OperationsConfig().Operations().empty()) {
        reason = "operations config is empty";
    } else if (!_modifierRollService.HasAvailableModifiers()) {
        reason = "there are no available modifiers in config";
    }
    if (reason == nullptr) {
        return true;
    }
    // The time of day is cut off before comparing, so repeated questions on one date log once.
    // Only the latest failing date is remembered, and the initial MaxValue lets the first failure
    // through.
    const app::DateTime date = Data::DatePart(localDate);
    if (date != _unavailableDateLogged) {
        _unavailableDateLogged = date;
        platform::Log::Error(ClassName, "EnsureCurrentDayAndReturnGenerated",
                             fmt::format("{}; daily operations are unavailable on {}", reason,
                                         app::DateTimeExtensions::ToSerializableString(date)));
    }
    return false;
}

bool DailyOperationsGeneratorController::IsRuntimeDataValid(
    const Data::DailyOperationsRuntimeData& data) const {
    // These cheap checks come before the configuration lookup. HasMissions is a flag separate from
    // the list, and an empty list passes the loop below without a failure.
    if (data.CurrentOperationId <= 0 || !data.PlayerSkinsSnapshot.IsValid() || !data.HasMissions) {
        return false;
    }
    const Configs::OperationData* operation =
        _config.OperationsConfig().FindOperation(data.CurrentOperationId);
    if (operation == nullptr) {
        return false;
    }
    const auto& missions = data.Missions;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const int number = missions[i].MissionNumber;
        bool configured = false;
        // The mission must still exist in the operation; its number is matched by value, as
        // missions skipped at generation leave gaps that make positions unreliable.
        for (const Configs::MissionData& mission : operation->Missions) {
            if (mission.MissionNumber == number) {
                configured = true;
                break;
            }
        }
        if (!configured) {
            platform::Log::Warning(
                ClassName, "IsRuntimeDataValid",
                fmt::format("mission number was not found in operation missionNumber={}", number));
            return false;
        }
        // A day holds a handful of missions: a scan of those before beats a set that would allocate.
        for (std::size_t j = 0; j < i; ++j) {
            // Only earlier entries are compared, which still finds every pair: with numbers 1, 2,
            // 2 the third entry meets the second at j = 1.
            if (missions[j].MissionNumber == number) {
                platform::Log::Warning(ClassName, "IsRuntimeDataValid",
                                       fmt::format("duplicate mission number missionNumber={}", number));
                return false;
            }
        }
        if (!_levelResolver.TryValidateSelection(missions[i].LevelSelection.LevelId,
                                                 missions[i].LevelSelection.StageIndex)) {
            platform::Log::Warning(ClassName, "IsRuntimeDataValid",
                                   fmt::format("invalid mission level selection missionNumber={}", number));
            return false;
        }
    }
    return true;
}

const Configs::OperationData& DailyOperationsGeneratorController::GetOperationByDayOfMonth(
    const app::DateTime& localDate) const {
    const std::vector<Configs::OperationData>& operations = _config.OperationsConfig().Operations();
    if (operations.empty()) {
        throw std::logic_error(
            "DailyOperationsGeneratorController->GetOperationByDayOfMonth: operations config is empty");
    }
    // Days count from 1 and indexes from 0. With 7 operations, day 1 gives index 0, day 8 gives 0
    // again and day 31 gives 30 % 7 = 2; the next month restarts at 0.
    return operations[static_cast<std::size_t>(localDate.Day() - 1) % operations.size()];
}

void DailyOperationsGeneratorController::GenerateForDate(const app::DateTime& localDate, bool autoSave) {
    const Configs::OperationData& operation = GetOperationByDayOfMonth(localDate);
    std::vector<Data::DailyOperationsMissionRuntimeData> missions =
        CreateMissions(localDate, operation.Id, operation.Missions);
    // An empty result is only logged: the day is still stored, so it counts as generated.
    if (missions.empty()) {
        platform::Log::Warning(ClassName, "GenerateForDate",
                               fmt::format("no valid missions were generated operationId={}", operation.Id));
    }
    Data::DailyOperationsPlayerSkinsSnapshot snapshot{_playerSkinsSnapshotFactory.Create(), true};

    EBattleModifierType lastModifier = EBattleModifierType::NONE;
    int rollNumber = 1;
    // The held day must be read before it is replaced below. Its modifier counts whatever its
    // date, but its roll number continues only on the same date: a held roll 2 becomes 3 today,
    // while yesterday's gives 1.
    if (_runtimeDataController.HasCurrentRuntimeData()) {
        const Data::DailyOperationsRuntimeData& held = _runtimeDataController.CurrentRuntimeData();
        lastModifier = held.CurrentModifierType;
        if (held.IsGeneratedForDate(localDate)) {
            rollNumber = held.CurrentDayModifierRollNumber + 1;
        }
    }
    const EBattleModifierType modifier = RollModifierUsingCommonPool(localDate, lastModifier, rollNumber);

    Data::DailyOperationsRuntimeData data(localDate, operation.Id, modifier, rollNumber, 0,
                                          _gameplayDataController.AbsoluteLevelNum(), std::move(snapshot),
                                          std::move(missions));
    // The day goes in first without saving and autoSave is passed to the last change, so a save
    // requested there comes after both the day and the history are updated.
    _runtimeDataController.SetCurrentRuntimeData(std::move(data), false);
    _runtimeDataController.AddUsedModifierType(modifier, autoSave);
}

std::vector<Data::DailyOperationsMissionRuntimeData> DailyOperationsGeneratorController::CreateMissions(
    const app::DateTime& localDate, int operationId,
    const std::vector<Configs::MissionData>& missions) const {
    std::vector<Data::DailyOperationsMissionRuntimeData> created;
    for (const Configs::MissionData& mission : missions) {
        Data::DailyOperationsLevelSelection selection;
        // A mission without a usable level is left out and the rest keep their configured numbers:
        // if 2 of 1, 2, 3 fails, the day holds 1 and 3.
        if (_levelResolver.TryCreateSelection(localDate, operationId, mission.MissionNumber,
                                              mission.ObjectiveType, selection)) {
            created.push_back({mission.MissionNumber, false, std::move(selection)});
            continue;
        }
        platform::Log::Warning(
            ClassName, "CreateMissions",
            fmt::format("mission was skipped operationId={} missionNumber={} objective={}", operationId,
                        mission.MissionNumber, Gameplays::CombatObjectiveTypeName(mission.ObjectiveType)));
    }
    return created;
}

EBattleModifierType DailyOperationsGeneratorController::RollModifierUsingCommonPool(
    const app::DateTime& localDate, EBattleModifierType lastModifierType, int rollNumber) {
    EBattleModifierType modifier = EBattleModifierType::NONE;
    // First choice: a modifier not yet in the history. The roll number is passed along with the
    // date so that rolls within one day can be told apart.
    if (_modifierRollService.TryRollModifier(localDate, _runtimeDataController.UsedModifierTypesHistory(),
                                             rollNumber, modifier)) {
        return modifier;
    }
    // Every available modifier was used: a new cycle starts, without the last one when it can.
    _runtimeDataController.SetUsedModifierTypesHistory({}, false);
    // With A, B and C all used and C last, the choice is now between A and B. If A is the only
    // modifier, excluding it leaves nothing, and the final roll without exclusions repeats it.
    if (lastModifierType != EBattleModifierType::NONE) {
        const EBattleModifierType excluded[] = {lastModifierType};
        if (_modifierRollService.TryRollModifier(localDate, excluded, rollNumber, modifier)) {
            return modifier;
        }
    }
    (void)_modifierRollService.TryRollModifier(localDate, {}, rollNumber, modifier);
    return modifier;
}

EBattleModifierType DailyOperationsGeneratorController::RerollModifierForCurrentDay(bool autoSave) {
    if (!_runtimeDataController.HasCurrentRuntimeData()) {
        throw std::logic_error(
            "DailyOperationsGeneratorController->RerollModifierForCurrentDay: runtime data is missing");
    }
    // Works on a copy, so the held day stays as it was until the update below.
    Data::DailyOperationsRuntimeData data = _runtimeDataController.CurrentRuntimeData();
    const int rollNumber = data.CurrentDayModifierRollNumber + 1;
    // An empty pool throws here, before anything is written.
    (void)_modifierRollService.GetAvailableModifiers();
    // Rolls for the date the data was generated on, not for the current one, so a reroll after
    // midnight still belongs to the held day. The check above has to come first, because this call
    // may empty the history.
    const EBattleModifierType modifier =
        RollModifierUsingCommonPool(data.LastGeneratedLocalDate(), data.CurrentModifierType, rollNumber);
    data.CurrentModifierType = modifier;
    data.CurrentDayModifierRollNumber = rollNumber;
    _runtimeDataController.UpdateCurrentRuntimeData(std::move(data), false);
    _runtimeDataController.AddUsedModifierType(modifier, autoSave);
    return modifier;
}

}  // namespace brevok::App::DailyOperations
