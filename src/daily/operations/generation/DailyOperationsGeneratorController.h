// Keeps exactly one day of daily operations: whenever asked, it makes sure the held day belongs to the
// given local date and still fits the configuration, and otherwise generates the day afresh (the
// operation by day of month, a level for every mission, the player's skin snapshot and the day's
// modifier). Generation is lazy: no timer, the first question after midnight makes the new day. Also
// rerolls the day's modifier. A configuration without operations or without available modifiers is
// logged once per date and leaves the date without data, so the mode stays unavailable that day.
// Main thread.
#pragma once

#include <vector>

#include "app/time/DateTime.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfig;
struct MissionData;
struct OperationData;
}  // namespace brevok::App::DailyOperations::Configs

namespace brevok::App::DailyOperations::Data {
class DailyOperationsCurrentRuntimeDataController;
}

namespace brevok::App::DailyOperations {

using Gameplays::BattleModifiers::EBattleModifierType;

class DailyOperationsLevelResolver;
class DailyOperationsModifierRollService;
class IDailyOperationsPlayerSkinsSnapshotFactory;

class DailyOperationsGeneratorController final {
public:
    using Inject =
        platform::di::Inject<const Configs::DailyOperationsConfig&, const Gameplays::GameplayDataController&,
                             const DailyOperationsLevelResolver&, IDailyOperationsPlayerSkinsSnapshotFactory&,
                             const DailyOperationsModifierRollService&,
                             Data::DailyOperationsCurrentRuntimeDataController&>;
    DailyOperationsGeneratorController(const Configs::DailyOperationsConfig& config,
                                       const Gameplays::GameplayDataController& gameplayData,
                                       const DailyOperationsLevelResolver& levelResolver,
                                       IDailyOperationsPlayerSkinsSnapshotFactory& snapshotFactory,
                                       const DailyOperationsModifierRollService& modifierRoll,
                                       Data::DailyOperationsCurrentRuntimeDataController& runtimeData)
        : _config(config),
          _gameplayDataController(gameplayData),
          _levelResolver(levelResolver),
          _playerSkinsSnapshotFactory(snapshotFactory),
          _modifierRollService(modifierRoll),
          _runtimeDataController(runtimeData) {}
    DailyOperationsGeneratorController(const DailyOperationsGeneratorController&) = delete;
    DailyOperationsGeneratorController& operator=(const DailyOperationsGeneratorController&) = delete;

    // True when this call generated the date's data. Held data of that date that no longer fits the
    // configuration is logged, cleared and generated afresh. Never throws: a date that cannot be
    // generated (no operations, no available modifier) is logged once and returns false.
    bool EnsureCurrentDayAndReturnGenerated(const app::DateTime& localDate);
    // Data is held, was generated for localDate's date and has at least one mission.
    [[nodiscard]] bool HasCurrentDayMissions(const app::DateTime& localDate) const;
    // Data is held and was generated for localDate's date.
    [[nodiscard]] bool HasCurrentDayData(const app::DateTime& localDate) const;
    // Rolls the held day's modifier again with the next roll number and returns it. Without data it
    // throws std::logic_error "DailyOperationsGeneratorController->RerollModifierForCurrentDay: runtime
    // data is missing"; an empty pool throws too, and nothing is written.
    EBattleModifierType RerollModifierForCurrentDay(bool autoSave);

    // The held data still fits the configuration (operation, mission numbers, levels); the first
    // problem is logged. Allocates nothing.
    [[nodiscard]] bool IsRuntimeDataValid(const Data::DailyOperationsRuntimeData& data) const;
    // The operation of the day of month: index (day - 1) mod the number of operations. An empty list
    // throws std::logic_error "DailyOperationsGeneratorController->GetOperationByDayOfMonth:
    // operations config is empty".
    [[nodiscard]] const Configs::OperationData& GetOperationByDayOfMonth(
        const app::DateTime& localDate) const;
    // Generates and stores the date (throws as GetOperationByDayOfMonth and the roll do).
    void GenerateForDate(const app::DateTime& localDate, bool autoSave);

private:
    [[nodiscard]] std::vector<Data::DailyOperationsMissionRuntimeData> CreateMissions(
        const app::DateTime& localDate, int operationId,
        const std::vector<Configs::MissionData>& missions) const;
    EBattleModifierType RollModifierUsingCommonPool(const app::DateTime& localDate,
                                                    EBattleModifierType lastModifierType, int rollNumber);
    // Whether the configuration can generate a day; the first failure of a date is logged.
    bool CanGenerate(const app::DateTime& localDate);

    const Configs::DailyOperationsConfig& _config;
    const Gameplays::GameplayDataController& _gameplayDataController;
    const DailyOperationsLevelResolver& _levelResolver;
    IDailyOperationsPlayerSkinsSnapshotFactory& _playerSkinsSnapshotFactory;
    const DailyOperationsModifierRollService& _modifierRollService;
    Data::DailyOperationsCurrentRuntimeDataController& _runtimeDataController;
    app::DateTime _unavailableDateLogged = app::DateTime::MaxValue();
};

}  // namespace brevok::App::DailyOperations
