// One daily-operations battle as it is launched: the day's operation and the mission, the launch
// count, whether the mission was already completed today, the effective modifier and the objective,
// the mission's neutral and bots data, skin multipliers and reward set ids, and the day's generation
// level, skins snapshot and level selection, and the local date of the day it was launched on (its
// completion belongs to that day only). A value, copied on read.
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
    Gameplays::BattleModifiers::EBattleModifierType ModifierType = Gameplays::BattleModifiers::EBattleModifierType::NONE;
    Gameplays::ECombatObjectiveType ObjectiveType = Gameplays::ECombatObjectiveType::NONE;
    Gameplays::NeutralStageData Neutral;
    Gameplays::BotsStageData Bots;
    std::string WinRewardsId;
    std::string ReplayRewardsId;
    int GeneratedFromAbsoluteLevelNum = 0;
    Data::DailyOperationsPlayerSkinsSnapshot PlayerSkinsSnapshot;
    Configs::DailyOperationsBotSkinLevelMultipliers BotSkinLevelMultipliers;
    Data::DailyOperationsLevelSelection LevelSelection;
    app::DateTime LaunchLocalDate;
};

}  // namespace brevok::App::DailyOperations::Gameplay
