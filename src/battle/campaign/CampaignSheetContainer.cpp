/*
 * Describes how the campaign pages' columns map onto row structures and which values a row may
 * hold. The constructor registers five pages, each tying a page name to one of the container's row
 * lists, with a binder built from the inside out: upgrades and skins first, then stages, then
 * rows. The stage and reward pages also get a row check, which reports bad values under the path
 * of their field. The filled lists are what the campaign processor later copies into the level
 * configs.
 */
#include "battle/campaign/CampaignSheetContainer.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

namespace brevok::Gameplays {
namespace {

// The strings are the names accepted in a sheet's type cells, so renaming one changes the sheet
// format even if the enum stays as it is.
platform::CsvEnumNames<app::EUpgradeType> UpgradeTypeNames() {
    return {{"None", app::EUpgradeType::None},   {"Limit", app::EUpgradeType::Limit},
            {"Start", app::EUpgradeType::Start}, {"Spawn", app::EUpgradeType::Spawn},
            {"Speed", app::EUpgradeType::Speed}, {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn}};
}

// Used for both the neutral and the bot upgrades, so a new upgrade column appears in both lists.
platform::CsvBinder<UpgradeSheetData> UpgradeBinder() {
    platform::CsvBinder<UpgradeSheetData> binder;
    binder.Column("type", &UpgradeSheetData::type, UpgradeTypeNames())
        .Column("value", &UpgradeSheetData::value);
    return binder;
}

// Column and group names given here form the sheet's nested field names, and the paths built in
// CheckStages repeat them by hand. A rename must be made in both places, or reports will point to
// a field the sheet does not have.
platform::CsvBinder<BaseLevelStagesSheet::Elem> StageBinder() {
    platform::CsvBinder<NeutralStageSheetData> neutral;
    neutral.List("upgrades", &NeutralStageSheetData::upgrades, UpgradeBinder());
    platform::CsvBinder<SkinsSheetData> skins;
    // Style is read from the sheet like the others, but the conversion to bot stage data does not
    // use it.
    skins.Column("Fighter", &SkinsSheetData::Fighter)
        .Column("Building", &SkinsSheetData::Building)
        .Column("Color", &SkinsSheetData::Color)
        .Column("Style", &SkinsSheetData::Style)
        .Column("Leader", &SkinsSheetData::Leader);
    platform::CsvBinder<BotStageSheetData> bots;
    bots.Column("max_count", &BotStageSheetData::max_count)
        .Column("preset_group_id", &BotStageSheetData::preset_group_id)
        .Column("behaviour_group_id", &BotStageSheetData::behaviour_group_id)
        .Nested("skins", &BotStageSheetData::skins, skins)
        .List("upgrades", &BotStageSheetData::upgrades, UpgradeBinder());
    platform::CsvBinder<WinRewardStageSheetData> rewards;
    rewards.Column("rewards_id", &WinRewardStageSheetData::rewards_id);
    platform::CsvBinder<BaseLevelStagesSheet::Elem> stage;
    stage.Column("stage_index", &BaseLevelStagesSheet::Elem::stage_index)
        .Column("difficulty", &BaseLevelStagesSheet::Elem::difficulty, StageDifficultyNames())
        .Nested("neutral", &BaseLevelStagesSheet::Elem::neutral, neutral)
        .Nested("bots", &BaseLevelStagesSheet::Elem::bots, bots)
        .Nested("win_rewards", &BaseLevelStagesSheet::Elem::win_rewards, rewards);
    return stage;
}

}  // namespace

CampaignSheetContainer::CampaignSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // One binder serves both level pages, so the linear and looped funnels share the same format:
    // one id per row.
    platform::CsvBinder<BaseLevelsSheet::Row> levels;
    levels.Column("id", &BaseLevelsSheet::Row::Id);
    AddSheet("linear_levels", LinearLevelsSheet.Rows, levels);
    AddSheet("looped_levels", LoopedLevelsSheet.Rows, levels);

    platform::CsvBinder<BaseLevelStagesSheet::Row> stages;
    stages.Column("id", &BaseLevelStagesSheet::Row::Id)
        .List("stages", &BaseLevelStagesSheet::Row::Stages, StageBinder());
    // The linear and looped stage pages share both binder and check, so a limit changed in
    // CheckStages applies to both.
    AddSheet("linear_stages", LinearStagesSheet.Rows, stages,
             RowCheck<BaseLevelStagesSheet::Row>(CheckStages));
    AddSheet("looped_stages", LoopedStagesSheet.Rows, stages,
             RowCheck<BaseLevelStagesSheet::Row>(CheckStages));

    // Each list element wraps its reward in a group named "reward", which is why the paths in
    // CheckRewards end in that name.
    platform::CsvBinder<StageRewardsSheet::Elem> reward;
    reward.Nested("reward", &StageRewardsSheet::Elem::reward, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<StageRewardsSheet::Row> rewards;
    rewards.Column("id", &StageRewardsSheet::Row::Id)
        .List("rewards", &StageRewardsSheet::Row::Rewards, reward);
    AddSheet("stage_rewards", StageRewards.Rows, rewards, RowCheck<StageRewardsSheet::Row>(CheckRewards));
}

void CampaignSheetContainer::CheckStages(const BaseLevelStagesSheet::Row& row,
                                         Quenby::BalanceSheets::SheetRowCheck& check) {
    if (row.Stages.size() > static_cast<std::size_t>(BaseLevelStagesSheet::MaxStages)) {
        // The loop below still runs after this failure, so the values of the surplus stages are
        // checked as well.
        check.Fail("stages", fmt::format("more than {} stages", BaseLevelStagesSheet::MaxStages));
    }
    for (std::size_t i = 0; i < row.Stages.size(); ++i) {
        const BaseLevelStagesSheet::Elem& stage = row.Stages[i];
        // Indices in the path count from 0: the first bot upgrade of the third stage is reported
        // as stages[2].bots.upgrades[0].value.
        const std::string field = fmt::format("stages[{}]", i);
        // The index is checked although stages are placed by their order in the row, so a bad one
        // is reported even though it would not move a stage.
        check.WholeInRange(field + ".stage_index", stage.stage_index, 0, BaseLevelStagesSheet::MaxStages);
        check.WholeInRange(field + ".bots.max_count", stage.bots.max_count, 0, BotStageSheetData::MaxCount);
        // Neutral and bot upgrades have the same value limits but separate loops, because their
        // paths differ. An empty list adds no checks.
        for (std::size_t j = 0; j < stage.neutral.upgrades.size(); ++j) {
            check.InRange(fmt::format("{}.neutral.upgrades[{}].value", field, j),
                          stage.neutral.upgrades[j].value, 0.0, UpgradeSheetData::MaxValue);
        }
        for (std::size_t j = 0; j < stage.bots.upgrades.size(); ++j) {
            check.InRange(fmt::format("{}.bots.upgrades[{}].value", field, j), stage.bots.upgrades[j].value,
                          0.0, UpgradeSheetData::MaxValue);
        }
    }
}

void CampaignSheetContainer::CheckRewards(const StageRewardsSheet::Row& row,
                                          Quenby::BalanceSheets::SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.Rewards.size(); ++i) {
        // The reward data checks itself and receives only the path prefix, such as
        // rewards[1].reward for the second element. A row without rewards passes without any
        // check.
        row.Rewards[i].reward.Check(fmt::format("rewards[{}].reward", i), check);
    }
}

}  // namespace brevok::Gameplays
