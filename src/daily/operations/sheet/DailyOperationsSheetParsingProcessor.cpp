/*
 * Converts the pages of a filled sheet container into the daily operations configuration. Process
 * runs one Parse function per page; each builds a fresh list in row order, and only when all lists
 * are ready does it write them into the config object supplied by the derived class. The functions
 * in the unnamed namespace keep no state: they take sheet data, return config data and report
 * trouble through the log. Bad content costs a single modifier or reward where it can, not the
 * whole load. The check for missing reward sets reads the finished config, so it has to come after
 * the operations and the win rewards are stored.
 */
#include "daily/operations/sheet/DailyOperationsSheetParsingProcessor.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Sheets {
namespace {

// Log tag shared by the free functions and the class, so every warning from this processor can be
// found under one name.
constexpr const char* ClassName = "BaseDailyOperationsSheetParsingProcessor";

using Gameplays::BattleModifiers::BattleModifierTypeExtensions;
using Gameplays::BattleModifiers::EBattleModifierType;

// Serves both the neutral and the bot upgrades of a mission. Types and values are copied one to
// one in sheet order, and an empty list gives an empty result.
std::vector<Gameplays::UpgradeValueData> UpgradeValues(
    const std::vector<Gameplays::UpgradeSheetData>& upgrades) {
    std::vector<Gameplays::UpgradeValueData> values;
    values.reserve(upgrades.size());
    for (const Gameplays::UpgradeSheetData& upgrade : upgrades) {
        values.emplace_back(upgrade.type, upgrade.value);
    }
    return values;
}

std::vector<Configs::LevelData> ParseLevels(const DailyOperationsLevelsSheet& sheet) {
    std::vector<Configs::LevelData> levels;
    // The empty list returned here is still stored by Process, so the warning is the only sign
    // that levels from an earlier load were dropped.
    if (sheet.Rows.empty()) {
        platform::Log::Warning(ClassName, "ParseLevels", "levels sheet is not valid");
        return levels;
    }
    for (const DailyOperationsLevelsSheet::Row& row : sheet.Rows) {
        // Values go in positionally, so the order must match the members of LevelData. The stage
        // index stays 1-based as in the sheet; nothing is shifted to 0-based here.
        levels.push_back({row.Id, row.stage_index, row.objective_group_id});
    }
    return levels;
}

// A pool modifier the battle has no config for would fail only at launch, after the launch was counted.
bool HasBattleConfig(const Gameplays::BattleModifiers::BattleModifiersConfig& battleModifiers,
                     EBattleModifierType type) {
    // NONE stands for no modifier, so there is no config to search for and such a row is accepted
    // as it is.
    if (type == EBattleModifierType::NONE) {
        return true;
    }
    const auto& configs = battleModifiers.Modifiers();
    return std::any_of(configs.begin(), configs.end(), [type](const auto& config) {
        // The null test must stay in front of the type comparison, since the list holds pointers
        // and an empty entry would otherwise be dereferenced.
        return config != nullptr && config->ModifierType() == type;
    });
}

std::vector<Configs::ModifierData> ParseModifiers(
    const DailyOperationsModifiersSheet& sheet,
    const Gameplays::BattleModifiers::BattleModifiersConfig& battleModifiers) {
    std::vector<Configs::ModifierData> modifiers;
    if (sheet.Rows.empty()) {
        platform::Log::Warning(ClassName, "ParseModifiers", "modifiers sheet is not valid");
        return modifiers;
    }
    for (const DailyOperationsModifiersSheet::Row& row : sheet.Rows) {
        // Only the offending row is skipped. With three rows of which the second has no battle
        // config, the pool holds the first and third, in that order.
        if (!HasBattleConfig(battleModifiers, row.Id)) {
            platform::Log::Warning(
                ClassName, "ParseModifiers",
                fmt::format("modifier {} has no battle modifier config; it is left out of the roll",
                            BattleModifierTypeExtensions::Name(row.Id)));
            continue;
        }
        // Rows marked as not available are kept too; the flag travels with them and is not used as
        // a filter here.
        modifiers.push_back({row.Id, row.is_available});
    }
    return modifiers;
}

std::vector<Configs::ObjectiveGroupData> ParseObjectiveGroups(
    const DailyOperationsObjectiveGroupsSheet& sheet) {
    std::vector<Configs::ObjectiveGroupData> groups;
    if (sheet.Rows.empty()) {
        platform::Log::Warning(ClassName, "ParseObjectiveGroups", "objective_groups sheet is not valid");
        return groups;
    }
    for (const DailyOperationsObjectiveGroupsSheet::Row& row : sheet.Rows) {
        // A group starts with its id and no objectives, so a row without elements still yields a
        // group, just an empty one.
        Configs::ObjectiveGroupData group{row.Id, {}};
        for (const DailyOperationsObjectiveGroupsSheet::Elem& element : row.elements) {
            group.Objectives.push_back(element.objective);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

Configs::MissionData ParseMission(const DailyOperationsOperationsSheet::Elem& element) {
    Configs::MissionData mission;
    mission.MissionNumber = element.mission_number;
    mission.ObjectiveType = element.objective_id;
    // Neutral and bot upgrades pass through the same conversion but end up in separate holders,
    // this one and Bots.Upgrades below.
    mission.Neutral.SetBalance(UpgradeValues(element.neutral.upgrades));
    mission.Bots.MaxCount = element.bots.max_count;
    mission.Bots.PresetGroupId = element.bots.preset_group_id;
    mission.Bots.BehaviourGroupId = element.bots.behaviour_group_id;
    mission.Bots.Skins.BuildingGroupId = element.bots.skins.Building;
    mission.Bots.Skins.FighterGroupId = element.bots.skins.Fighter;
    mission.Bots.Skins.LeaderGroupId = element.bots.skins.Leader;
    mission.Bots.Skins.ColorGroupId = element.bots.skins.Color;
    mission.Bots.Upgrades.SetData(UpgradeValues(element.bots.upgrades));
    // Filled by position: building, fighter, leader. All three are floats in the sheet, so a
    // swapped pair would compile and silently scale the wrong skins.
    mission.BotSkinLevelMultipliers = {element.bot_skin_level_multipliers.Building,
                                       element.bot_skin_level_multipliers.Fighter,
                                       element.bot_skin_level_multipliers.Leader};
    // Only the ids are stored. The rewards stay in their own page's config, and
    // ReportMissingRewardSets later checks that both ids lead to a set.
    mission.WinRewardsId = element.win_rewards.rewards_id;
    mission.ReplayRewardsId = element.win_rewards.replay_reward_id;
    return mission;
}

std::vector<Configs::OperationData> ParseOperations(const DailyOperationsOperationsSheet& sheet) {
    std::vector<Configs::OperationData> operations;
    if (sheet.Rows.empty()) {
        platform::Log::Warning(ClassName, "ParseOperations", "operations sheet is not valid");
        return operations;
    }
    for (const DailyOperationsOperationsSheet::Row& row : sheet.Rows) {
        // One operation per row, with its missions in element order. The mission number is taken
        // from the sheet and not from the position in the list.
        Configs::OperationData operation{row.Id, {}};
        for (const DailyOperationsOperationsSheet::Elem& element : row.elements) {
            operation.Missions.push_back(ParseMission(element));
        }
        operations.push_back(std::move(operation));
    }
    return operations;
}

std::vector<Configs::WinRewardsData> ParseWinRewards(const DailyOperationsWinRewardsSheet& sheet) {
    std::vector<Configs::WinRewardsData> sets;
    if (sheet.Rows.empty()) {
        platform::Log::Warning(ClassName, "ParseWinRewards", "win_rewards sheet is not valid");
        return sets;
    }
    for (const DailyOperationsWinRewardsSheet::Row& row : sheet.Rows) {
        project::Rewards::RewardDataList rewards;
        for (const DailyOperationsWinRewardsSheet::Elem& element : row.elements) {
            // The try block sits inside the element loop so that one bad reward does not lose its
            // neighbours: if the second of three throws, the set keeps the first and third. Only
            // std::invalid_argument is handled; other exceptions leave the function and end
            // Process before anything is stored.
            try {
                // An empty result is skipped without a warning, unlike a reward that throws.
                if (auto reward =
                        project::Rewards::RewardsSheetDataConverter::CreateRewardData(element.reward)) {
                    rewards.push_back(std::move(reward));
                }
            } catch (const std::invalid_argument& failure) {
                platform::Log::Warning(
                    ClassName, "ParseWinRewards",
                    fmt::format("win_rewards row '{}': {}; reward left out", row.Id, failure.what()));
            }
        }
        // The set is added even when all its rewards were left out, so its id still exists for the
        // missions that name it.
        sets.push_back({row.Id, project::Rewards::RewardsCollectionData(std::move(rewards))});
    }
    return sets;
}

// A reward id without a set would fail the win screen's look-up; found here, its win pays nothing.
void ReportMissingRewardSets(const Configs::DailyOperationsConfig& config) {
    const Configs::DailyOperationsWinRewardsConfig& sets = config.WinRewardsConfig();
    for (const Configs::OperationData& operation : config.OperationsConfig().Operations()) {
        for (const Configs::MissionData& mission : operation.Missions) {
            // Both ids of a mission are checked separately, so one mission can log two warnings.
            // Pointers are used to walk the two strings without copying them. The config is only
            // read: a mission keeps its unmatched id.
            for (const std::string* id : {&mission.WinRewardsId, &mission.ReplayRewardsId}) {
                if (sets.FindRewards(*id) == nullptr) {
                    platform::Log::Warning(
                        ClassName, "TryProcess",
                        fmt::format(
                            "operation {} mission {}: reward set '{}' was not found; its win pays nothing",
                            operation.Id, mission.MissionNumber, *id));
                }
            }
        }
    }
}

}  // namespace

// A coroutine that never awaits, so the processing runs in one go. It holds the container by
// reference, which means the container must outlive the task's run.
platform::Task<bool> BaseDailyOperationsSheetParsingProcessor::TryProcess(
    DailyOperationsSheetContainer& container) {
    Process(container);
    co_return true;
}

void BaseDailyOperationsSheetParsingProcessor::Process(const DailyOperationsSheetContainer& container) {
    Configs::DailyOperationsConfig& config = GetConfig();
    // All pages are converted before the first SetBalance call. An exception during conversion
    // therefore leaves the previous configuration whole instead of half replaced.
    std::vector<Configs::LevelData> levels = ParseLevels(container.levels);
    std::vector<Configs::ModifierData> modifiers =
        ParseModifiers(container.modifiers, GetBattleModifiersConfig());
    std::vector<Configs::ObjectiveGroupData> groups = ParseObjectiveGroups(container.objective_groups);
    std::vector<Configs::OperationData> operations = ParseOperations(container.operations);
    std::vector<Configs::WinRewardsData> winRewards = ParseWinRewards(container.win_rewards);

    // Without a configs row the opening level and the modifier switch keep their earlier values,
    // whereas an empty page below replaces its part with an empty list. Rows after the first are
    // ignored.
    if (!container.configs.Rows.empty()) {
        const DailyOperationsConfigsSheet::Row& row = container.configs.Rows.front();
        config.SetBalance(row.available_from_level, row.modifiers_disable);
    } else {
        platform::Log::Warning(ClassName, "TryParseConfigs", "configs sheet is not valid");
    }
    config.LevelsConfig().SetBalance(std::move(levels));
    config.ModifiersConfig().SetBalance(std::move(modifiers));
    config.ObjectiveGroupsConfig().SetBalance(std::move(groups));
    config.OperationsConfig().SetBalance(std::move(operations));
    config.WinRewardsConfig().SetBalance(std::move(winRewards));
    ReportMissingRewardSets(config);
}

}  // namespace brevok::App::DailyOperations::Sheets
