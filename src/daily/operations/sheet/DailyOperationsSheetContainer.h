// The daily operations balance sheet, one page per sheet:
//   configs           "id", available_from_level, modifiers_disable (first row only)
//   levels            "id" (level id), stage_index (1-based), objective_group_id
//   modifiers         "id" (modifier name), is_available
//   objective_groups  "id" (group id), elements[i].objective (objective name)
//   operations        "id" (operation id), elements[i].mission_number, .objective_id,
//                     .neutral.upgrades[j].type / .value, .bots.max_count, .bots.preset_group_id,
//                     .bots.behaviour_group_id, .bots.skins.Building / .Fighter / .Leader / .Color,
//                     .bots.upgrades[j].type / .value, .bot_skin_level_multipliers.Building / .Fighter /
//                     .Leader, .win_rewards.rewards_id / .replay_reward_id
//   win_rewards       "id" (reward set id), elements[i].reward.type / .id / .amount
// Rows bind in file order.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "battle/campaign/CampaignSheetContainer.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/rewards/RewardSheetData.h"
#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::App::DailyOperations::Sheets {

struct DailyOperationsConfigsSheet {
    struct Row {
        std::string Id;
        int available_from_level = 1;
        bool modifiers_disable = false;
    };
    std::vector<Row> Rows;
};

struct DailyOperationsLevelsSheet {
    struct Row {
        std::string Id;
        int stage_index = 0;
        std::string objective_group_id;
    };
    std::vector<Row> Rows;
};

struct DailyOperationsModifiersSheet {
    struct Row {
        Gameplays::BattleModifiers::EBattleModifierType Id =
            Gameplays::BattleModifiers::EBattleModifierType::NONE;
        bool is_available = false;
    };
    std::vector<Row> Rows;
};

struct DailyOperationsObjectiveGroupsSheet {
    struct Elem {
        Gameplays::ECombatObjectiveType objective = Gameplays::ECombatObjectiveType::NONE;
    };
    struct Row {
        std::string Id;
        std::vector<Elem> elements;
    };
    std::vector<Row> Rows;
};

struct DailyOperationsBotSkinLevelMultipliersSheetData {
    float Building = 1.0f;
    float Fighter = 1.0f;
    float Leader = 1.0f;
};

struct DailyOperationsWinRewardStageSheetData {
    std::string rewards_id;
    std::string replay_reward_id;
};

struct DailyOperationsOperationsSheet {
    struct Elem {
        int mission_number = 0;
        Gameplays::ECombatObjectiveType objective_id = Gameplays::ECombatObjectiveType::NONE;
        Gameplays::NeutralStageSheetData neutral;
        Gameplays::BotStageSheetData bots;
        DailyOperationsBotSkinLevelMultipliersSheetData bot_skin_level_multipliers;
        DailyOperationsWinRewardStageSheetData win_rewards;
    };
    struct Row {
        int Id = 0;
        std::vector<Elem> elements;
    };
    std::vector<Row> Rows;
};

struct DailyOperationsWinRewardsSheet {
    struct Elem {
        project::Rewards::RewardSheetData reward;
    };
    struct Row {
        std::string Id;
        std::vector<Elem> elements;
    };
    std::vector<Row> Rows;
};

class DailyOperationsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit DailyOperationsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    DailyOperationsConfigsSheet configs;
    DailyOperationsLevelsSheet levels;
    DailyOperationsModifiersSheet modifiers;
    DailyOperationsObjectiveGroupsSheet objective_groups;
    DailyOperationsOperationsSheet operations;
    DailyOperationsWinRewardsSheet win_rewards;
};

}  // namespace brevok::App::DailyOperations::Sheets
