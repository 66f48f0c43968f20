// What the menu shows of the day: the generated date, the operation, the effective modifier, the
// campaign level the day was generated from and every stored mission's number and flag. Values.
#pragma once

#include <vector>

#include "app/time/DateTime.h"
#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::App::DailyOperations::Queries {

struct DailyOperationsMissionStateData {
    int MissionNumber = 0;
    bool IsCompleted = false;

    friend bool operator==(const DailyOperationsMissionStateData&,
                           const DailyOperationsMissionStateData&) = default;
};

struct DailyOperationsStateSnapshot {
    app::DateTime GeneratedDate;
    int OperationId = 0;
    Gameplays::BattleModifiers::EBattleModifierType ModifierType =
        Gameplays::BattleModifiers::EBattleModifierType::NONE;
    int GeneratedFromAbsoluteLevelNum = 0;
    std::vector<DailyOperationsMissionStateData> Missions;
};

}  // namespace brevok::App::DailyOperations::Queries
