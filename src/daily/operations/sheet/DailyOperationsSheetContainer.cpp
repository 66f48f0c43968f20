/*
 * Describes the columns of the mode's six balance sheets and ties each sheet to the rows it fills.
 * The helpers build the name tables for enum columns and the binders for nested parts; the
 * constructor combines them into one row binder per sheet and passes it to AddSheet under the
 * sheet's name. Sheet and column names are plain strings here, so renaming a struct field does not
 * rename its column, and a column renamed in the data must be changed here too.
 */
#include "daily/operations/sheet/DailyOperationsSheetContainer.h"

namespace brevok::App::DailyOperations::Sheets {
namespace {

using Gameplays::ECombatObjectiveType;
using Gameplays::BattleModifiers::BattleModifierTypeExtensions;
using Gameplays::BattleModifiers::EBattleModifierType;

// NONE is put in by hand and the rest come from All, so a modifier added to All gets its sheet
// name here without a change to this function.
platform::CsvEnumNames<EBattleModifierType> ModifierNames() {
    platform::CsvEnumNames<EBattleModifierType> names{{"NONE", EBattleModifierType::NONE}};
    for (const EBattleModifierType type : BattleModifierTypeExtensions::All) {
        names.push_back({BattleModifierTypeExtensions::Name(type), type});
    }
    return names;
}

// Unlike the modifiers, the objectives are listed by hand: a new objective type must be added to
// this list before a sheet can name it. NONE is accepted as a value.
platform::CsvEnumNames<ECombatObjectiveType> ObjectiveNames() {
    platform::CsvEnumNames<ECombatObjectiveType> names;
    for (const ECombatObjectiveType type :
         {ECombatObjectiveType::NONE, ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::BATTLE_ROYAL,
          ECombatObjectiveType::GOLD_RUSH, ECombatObjectiveType::DOMINATION, ECombatObjectiveType::CAPITAL}) {
        names.push_back({std::string(Gameplays::CombatObjectiveTypeName(type)), type});
    }
    return names;
}

// The sheet spellings are written out here and not taken from a naming function, so a new upgrade
// type needs its own pair.
platform::CsvEnumNames<app::EUpgradeType> UpgradeTypeNames() {
    return {{"None", app::EUpgradeType::None},   {"Limit", app::EUpgradeType::Limit},
            {"Start", app::EUpgradeType::Start}, {"Spawn", app::EUpgradeType::Spawn},
            {"Speed", app::EUpgradeType::Speed}, {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn}};
}

// Shared by the neutral and the bot upgrades, so a column added here appears in both lists.
platform::CsvBinder<Gameplays::UpgradeSheetData> UpgradeBinder() {
    platform::CsvBinder<Gameplays::UpgradeSheetData> binder;
    binder.Column("type", &Gameplays::UpgradeSheetData::type, UpgradeTypeNames())
        .Column("value", &Gameplays::UpgradeSheetData::value);
    return binder;
}

// Builds one mission of an operations row from the inside out: upgrades and skins first, then the
// neutral, bot, multiplier and reward parts, then the mission that nests them. Add a column to an
// inner binder before the call that passes it on.
platform::CsvBinder<DailyOperationsOperationsSheet::Elem> MissionBinder() {
    using Elem = DailyOperationsOperationsSheet::Elem;
    platform::CsvBinder<Gameplays::NeutralStageSheetData> neutral;
    neutral.List("upgrades", &Gameplays::NeutralStageSheetData::upgrades, UpgradeBinder());
    platform::CsvBinder<Gameplays::SkinsSheetData> skins;
    // Fighter, Building and Leader are column names in the multipliers below as well. The two
    // groups stay apart because one is nested under skins within bots and the other under
    // bot_skin_level_multipliers.
    skins.Column("Fighter", &Gameplays::SkinsSheetData::Fighter)
        .Column("Building", &Gameplays::SkinsSheetData::Building)
        .Column("Color", &Gameplays::SkinsSheetData::Color)
        .Column("Leader", &Gameplays::SkinsSheetData::Leader);
    platform::CsvBinder<Gameplays::BotStageSheetData> bots;
    bots.Column("max_count", &Gameplays::BotStageSheetData::max_count)
        .Column("preset_group_id", &Gameplays::BotStageSheetData::preset_group_id)
        .Column("behaviour_group_id", &Gameplays::BotStageSheetData::behaviour_group_id)
        .Nested("skins", &Gameplays::BotStageSheetData::skins, skins)
        .List("upgrades", &Gameplays::BotStageSheetData::upgrades, UpgradeBinder());
    platform::CsvBinder<DailyOperationsBotSkinLevelMultipliersSheetData> multipliers;
    multipliers.Column("Building", &DailyOperationsBotSkinLevelMultipliersSheetData::Building)
        .Column("Fighter", &DailyOperationsBotSkinLevelMultipliersSheetData::Fighter)
        .Column("Leader", &DailyOperationsBotSkinLevelMultipliersSheetData::Leader);
    platform::CsvBinder<DailyOperationsWinRewardStageSheetData> rewards;
    // These are ids of reward sets, not rewards. The two names differ in form, rewards_id against
    // replay_reward_id, and must stay as the sheet spells them.
    rewards.Column("rewards_id", &DailyOperationsWinRewardStageSheetData::rewards_id)
        .Column("replay_reward_id", &DailyOperationsWinRewardStageSheetData::replay_reward_id);
    platform::CsvBinder<Elem> mission;
    mission.Column("mission_number", &Elem::mission_number)
        .Column("objective_id", &Elem::objective_id, ObjectiveNames())
        .Nested("neutral", &Elem::neutral, neutral)
        .Nested("bots", &Elem::bots, bots)
        .Nested("bot_skin_level_multipliers", &Elem::bot_skin_level_multipliers, multipliers)
        .Nested("win_rewards", &Elem::win_rewards, rewards);
    return mission;
}

}  // namespace

DailyOperationsSheetContainer::DailyOperationsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // The sheet members are already constructed when this body runs, so their Rows can be handed
    // to AddSheet.
    platform::CsvBinder<DailyOperationsConfigsSheet::Row> configsRow;
    configsRow.Column("id", &DailyOperationsConfigsSheet::Row::Id)
        .Column("available_from_level", &DailyOperationsConfigsSheet::Row::available_from_level)
        .Column("modifiers_disable", &DailyOperationsConfigsSheet::Row::modifiers_disable);
    AddSheet("configs", configs.Rows, configsRow);

    platform::CsvBinder<DailyOperationsLevelsSheet::Row> levelsRow;
    // objective_group_id refers to a row id of the objective_groups sheet bound further down.
    levelsRow.Column("id", &DailyOperationsLevelsSheet::Row::Id)
        .Column("stage_index", &DailyOperationsLevelsSheet::Row::stage_index)
        .Column("objective_group_id", &DailyOperationsLevelsSheet::Row::objective_group_id);
    AddSheet("levels", levels.Rows, levelsRow);

    platform::CsvBinder<DailyOperationsModifiersSheet::Row> modifiersRow;
    // The id is itself a modifier type, read through the name table, where the other sheets bind
    // theirs as a plain column.
    modifiersRow.Column("id", &DailyOperationsModifiersSheet::Row::Id, ModifierNames())
        .Column("is_available", &DailyOperationsModifiersSheet::Row::is_available);
    AddSheet("modifiers", modifiers.Rows, modifiersRow);

    platform::CsvBinder<DailyOperationsObjectiveGroupsSheet::Elem> objective;
    // Uses the same names as objective_id in the missions, so an objective is spelled alike in
    // both sheets.
    objective.Column("objective", &DailyOperationsObjectiveGroupsSheet::Elem::objective, ObjectiveNames());
    platform::CsvBinder<DailyOperationsObjectiveGroupsSheet::Row> groupsRow;
    groupsRow.Column("id", &DailyOperationsObjectiveGroupsSheet::Row::Id)
        .List("elements", &DailyOperationsObjectiveGroupsSheet::Row::elements, objective);
    AddSheet("objective_groups", objective_groups.Rows, groupsRow);

    platform::CsvBinder<DailyOperationsOperationsSheet::Row> operationsRow;
    // One row holds a whole list of missions: the path to a bot upgrade runs from the row through
    // elements, bots and upgrades.
    operationsRow.Column("id", &DailyOperationsOperationsSheet::Row::Id)
        .List("elements", &DailyOperationsOperationsSheet::Row::elements, MissionBinder());
    AddSheet("operations", operations.Rows, operationsRow);

    platform::CsvBinder<DailyOperationsWinRewardsSheet::Elem> reward;
    // The reward's own columns come from the shared RewardSheetData binder, so a change there
    // changes this sheet's layout too. A set of two rewards is one row with two elements.
    reward.Nested("reward", &DailyOperationsWinRewardsSheet::Elem::reward,
                  project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<DailyOperationsWinRewardsSheet::Row> rewardsRow;
    rewardsRow.Column("id", &DailyOperationsWinRewardsSheet::Row::Id)
        .List("elements", &DailyOperationsWinRewardsSheet::Row::elements, reward);
    AddSheet("win_rewards", win_rewards.Rows, rewardsRow);
}

}  // namespace brevok::App::DailyOperations::Sheets
