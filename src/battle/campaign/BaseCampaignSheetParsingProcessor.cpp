/*
 * Applies a parsed campaign sheet directly to the live level and reward configs, and can undo it.
 * TryProcess takes a snapshot, runs the page parsers, then lets CheckFunnels judge the configs as
 * they now stand. An exception or a failed check leads to Restore, which writes the snapshot back.
 * The stage part of the snapshot is filled while the stage pages are parsed, so a new step that
 * changes configs must also record the old values before its first write.
 */
#include "battle/campaign/BaseCampaignSheetParsingProcessor.h"

#include <exception>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

constexpr std::string_view ClassName = "BaseCampaignSheetParsingProcessor";

// Keeps the row order and any repeated ids, so a level listed twice stands twice in the funnel.
std::vector<std::string> Ids(const BaseLevelsSheet& sheet) {
    std::vector<std::string> ids;
    ids.reserve(sheet.Rows.size());
    for (const BaseLevelsSheet::Row& row : sheet.Rows) {
        ids.push_back(row.Id);
    }
    return ids;
}

}  // namespace

std::vector<UpgradeValueData> BaseCampaignSheetParsingProcessor::CreateNeutralData(
    const std::vector<UpgradeSheetData>& upgrades) {
    std::vector<UpgradeValueData> values;
    values.reserve(upgrades.size());
    for (const UpgradeSheetData& upgrade : upgrades) {
        values.emplace_back(upgrade.type, upgrade.value);
    }
    return values;
}

BotsStageData BaseCampaignSheetParsingProcessor::ConvertBotsData(const BotStageSheetData& bots) {
    BotsStageData data;
    data.MaxCount = bots.max_count;
    data.PresetGroupId = bots.preset_group_id;
    data.BehaviourGroupId = bots.behaviour_group_id;
    // The values are positional, in the order Building, Fighter, Leader, Color, which differs from
    // the order of the sheet's columns. The sheet's Style is not carried over.
    data.Skins = {bots.skins.Building, bots.skins.Fighter, bots.skins.Leader, bots.skins.Color};
    data.Upgrades.SetData(CreateNeutralData(bots.upgrades));
    return data;
}

// Nothing in the body awaits, so applying, checking and restoring run without a suspension between
// them.
platform::Task<bool> BaseCampaignSheetParsingProcessor::TryProcess(CampaignSheetContainer& container) {
    LevelsConfigs& configs = GetLevelsConfig();
    // Assigning the whole snapshot also drops the stages saved by an earlier run. The stage map
    // starts empty because only levels named in the stage pages need saving.
    _snapshot = {configs.LevelsFunnelContainer().LevelsIds(),
                 configs.RepeatLevelsFunnelContainerData().LevelsIds(),
                 {},
                 GetLevelsStagesRewardsConfig().Data()};
    try {
        ParseLinearLevels(container.LinearLevelsSheet);
        ParseLoopedLevels(container.LoopedLevelsSheet);
        ParseLevelsStages(container.LinearStagesSheet, true);
        ParseLevelsStages(container.LoopedStagesSheet, false);
        ParseStageRewards(container.StageRewards);
    } catch (const std::exception&) {
        Restore();
        throw;
    }
    // The check runs after the writes because it counts what the configs hold. A page that was
    // skipped is therefore judged by the values its target already had.
    if (!CheckFunnels()) {
        Restore();
        co_return false;
    }
    co_return true;
}

void BaseCampaignSheetParsingProcessor::ParseLinearLevels(const BaseLevelsSheet& sheet) {
    if (!sheet.IsValid()) {
        platform::Log::Info(ClassName, "ParseLinearLevels", "Linear levels sheet is not valid");
        return;
    }
    GetLevelsConfig().SetLinearLevels(Ids(sheet));
}

void BaseCampaignSheetParsingProcessor::ParseLoopedLevels(const BaseLevelsSheet& sheet) {
    if (!sheet.IsValid()) {
        platform::Log::Info(ClassName, "ParseLoopedLevels", "Looped levels sheet is not valid");
        return;
    }
    GetLevelsConfig().SetRepeatLevels(Ids(sheet));
}

void BaseCampaignSheetParsingProcessor::ParseLevelsStages(const BaseLevelStagesSheet& sheet, bool linear) {
    if (!sheet.IsValid()) {
        platform::Log::Info(
            ClassName, "ParseLevelsStages",
            std::string("Stages sheet is not valid for linear='") + (linear ? "True" : "False") + "'");
        return;
    }
    for (const BaseLevelStagesSheet::Row& row : sheet.Rows) {
        LevelConfig* level = GetLevelConfig(row.Id);
        if (!level) {
            platform::Log::Info(ClassName, "ParseLevelsStages",
                                "Level config with id '" + row.Id + "' is not found");
            continue;
        }
        // Both stage sets are saved before the first write to a level. try_emplace keeps an
        // existing entry, so the looped pass or a repeated row cannot overwrite the saved state
        // with values already changed by this sheet.
        _snapshot.stages.try_emplace(level, level->GetStagesConfigs(true), level->GetStagesConfigs(false));
        // Stages are placed by their order in the row; stage_index is only for the reader.
        std::vector<LevelStageConfig> stages = level->GetStagesConfigs(linear);
        // The row decides the stage count. Three elements over a level with five stages drop the
        // last two; over a level with two they add one default stage, which the loop then fills.
        // An empty row leaves the level with no stages of this kind.
        stages.resize(row.Stages.size());
        for (std::size_t i = 0; i < row.Stages.size(); ++i) {
            const BaseLevelStagesSheet::Elem& elem = row.Stages[i];
            stages[i].SetBalance(elem.difficulty, CreateNeutralData(elem.neutral.upgrades),
                                 ConvertBotsData(elem.bots), elem.win_rewards.rewards_id);
        }
        // A later row with the same id starts from this result and sets the count and balance
        // again, so the last row decides.
        level->SetStagesConfigs(std::move(stages), linear);
    }
}

void BaseCampaignSheetParsingProcessor::ParseStageRewards(const StageRewardsSheet& sheet) {
    if (!sheet.IsValid()) {
        platform::Log::Info(ClassName, "ParseStageRewards", "Rewards sheet is not valid");
        return;
    }
    // The sets are collected first and handed over in one call, so a conversion that throws midway
    // leaves the reward config untouched.
    std::vector<LevelStageRewardsData> sets;
    sets.reserve(sheet.Rows.size());
    for (const StageRewardsSheet::Row& row : sheet.Rows) {
        std::vector<project::Rewards::RewardDataPtr> rewards;
        for (std::size_t i = 0; i < row.Rewards.size(); ++i) {
            project::Rewards::RewardDataPtr reward =
                project::Rewards::RewardsSheetDataConverter::CreateRewardData(row.Rewards[i].reward);
            if (!reward) {
                // No consumer of the set may meet a null reward.
                platform::Log::Warning(ClassName, "ParseStageRewards",
                                       "reward set '" + row.Id + "' element " + std::to_string(i) +
                                           " gives no reward; it is left out");
                continue;
            }
            rewards.push_back(std::move(reward));
        }
        // The set is added even when all its rewards were left out, so its id still exists with an
        // empty collection.
        sets.emplace_back(row.Id, project::Rewards::RewardsCollectionData(std::move(rewards)));
    }
    GetLevelsStagesRewardsConfig().SetBalance(std::move(sets));
}

bool BaseCampaignSheetParsingProcessor::CheckFunnels() {
    const LevelsConfigs& configs = GetLevelsConfig();
    int linearStages = 0;
    for (const std::string& id : configs.LevelsFunnelContainer().LevelsIds()) {
        if (const LevelConfig* level = GetLevelConfig(id)) {
            // A level listed twice is counted twice. What matters below is only whether the total
            // is zero: levels with 3 and 0 stages give 3 and pass.
            linearStages += level->GetStagesCount(true);
        } else {
            platform::Log::Warning(
                ClassName, "CheckFunnels",
                "linear funnel level '" + id + "' is not in the catalogue; the funnel skips it");
        }
    }
    if (linearStages == 0) {
        platform::Log::Error(
            ClassName, "CheckFunnels",
            "the linear funnel holds no stage; the campaign sheet is rejected and the built-in "
            "levels stay");
        return false;
    }
    // Without repeat levels the linear funnel is the one that loops, and its levels are then
    // counted by their looped stages.
    const bool hasRepeat = configs.RepeatLevelsFunnelContainerData().LevelsCount() > 0;
    const auto& looping =
        hasRepeat ? configs.RepeatLevelsFunnelContainerData() : configs.LevelsFunnelContainer();
    int loopedStages = 0;
    for (const std::string& id : looping.LevelsIds()) {
        const LevelConfig* level = GetLevelConfig(id);
        if (level) {
            // The warning is limited to a real repeat funnel, because the ids of the linear one
            // were already reported in the first loop.
            loopedStages += level->GetStagesCount(false);
        } else if (hasRepeat) {
            platform::Log::Warning(
                ClassName, "CheckFunnels",
                "repeat funnel level '" + id + "' is not in the catalogue; the funnel skips it");
        }
    }
    // Unlike an empty linear funnel, this is only logged: the method still returns true and the
    // sheet stays applied.
    if (loopedStages == 0) {
        platform::Log::Error(
            ClassName, "CheckFunnels",
            "the repeat funnel holds no looped stage; levels past the linear funnel replay its last "
            "stage");
    }
    platform::Log::Info(ClassName, "TryProcess",
                        "linear funnel of " + std::to_string(configs.LevelsFunnelContainer().LevelsCount()) +
                            " levels (" + std::to_string(linearStages) + " stages), looping funnel of " +
                            std::to_string(looping.LevelsCount()) + " levels (" +
                            std::to_string(loopedStages) + " looped stages), " +
                            std::to_string(GetLevelsStagesRewardsConfig().Data().size()) + " reward sets");
    return true;
}

// Writes back both funnels, both stage sets of each saved level, and the rewards. Targets whose
// page was skipped simply receive the values they already hold. The level pointers saved as map
// keys must still be valid here.
void BaseCampaignSheetParsingProcessor::Restore() {
    LevelsConfigs& configs = GetLevelsConfig();
    configs.SetLinearLevels(_snapshot.linear);
    configs.SetRepeatLevels(_snapshot.repeat);
    for (auto& [level, stages] : _snapshot.stages) {
        level->SetStagesConfigs(stages.first, true);
        level->SetStagesConfigs(stages.second, false);
    }
    GetLevelsStagesRewardsConfig().SetBalance(_snapshot.rewards);
}

}  // namespace brevok::Gameplays
