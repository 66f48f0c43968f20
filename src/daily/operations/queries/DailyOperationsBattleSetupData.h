// One daily-operations battle as it is launched: the mission, the launch count, whether the mission
// was already completed that day, its objective, the effective modifier, the mission's neutral and bot
// set-up, reward sets and skin multipliers, the day's level number and skin snapshot, the stored level
// choice and the date of the day it belongs to. A value.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "battle/levels/BotsStageData.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/data/DailyOperationsRuntimeData.h"

namespace brevok::App::DailyOperations::Gameplay {

struct DailyOperationsBattleSetupData {
    int OperationId = 0;
    int MissionNumber = 0;
    int LevelCount = 0;
    bool WasMissionCompleted = false;
    bool IsLastMission = false;
    Gameplays::BattleModifiers::EBattleModifierType ModifierType =
        Gameplays::BattleModifiers::EBattleModifierType::NONE;
    Gameplays::ECombatObjectiveType ObjectiveType = Gameplays::ECombatObjectiveType::NONE;
    Gameplays::NeutralStageData Neutral;
    Gameplays::BotsStageData Bots;
    std::string WinRewardsId;
    std::string ReplayRewardsId;
    int GeneratedFromAbsoluteLevelNum = 0;
    Data::DailyOperationsPlayerSkinsSnapshot PlayerSkinsSnapshot;
    Configs::DailyOperationsBotSkinLevelMultipliers BotSkinLevelMultipliers;
    Data::DailyOperationsLevelSelection LevelSelection;
    // The day the battle was launched on: its completion is marked on that day only.
    app::DateTime GeneratedLocalDate;
};

}  // namespace brevok::App::DailyOperations::Gameplay
