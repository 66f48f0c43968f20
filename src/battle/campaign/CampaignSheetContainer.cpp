#include "battle/campaign/CampaignSheetContainer.h"

namespace brevok::Gameplays {
namespace {

platform::CsvEnumNames<app::EUpgradeType> UpgradeTypeNames() {
    return {{"None", app::EUpgradeType::None},   {"Limit", app::EUpgradeType::Limit},
            {"Start", app::EUpgradeType::Start}, {"Spawn", app::EUpgradeType::Spawn},
            {"Speed", app::EUpgradeType::Speed}, {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn}};
}

platform::CsvBinder<UpgradeSheetData> UpgradeBinder() {
    platform::CsvBinder<UpgradeSheetData> binder;
    binder.Column("type", &UpgradeSheetData::type, UpgradeTypeNames())
        .Column("value", &UpgradeSheetData::value);
    return binder;
}

platform::CsvBinder<BaseLevelStagesSheet::Elem> StageBinder() {
    platform::CsvBinder<NeutralStageSheetData> neutral;
    neutral.List("upgrades", &NeutralStageSheetData::upgrades, UpgradeBinder());
    platform::CsvBinder<SkinsSheetData> skins;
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
    platform::CsvBinder<BaseLevelsSheet::Row> levels;
    levels.Column("id", &BaseLevelsSheet::Row::Id);
    AddSheet("linear_levels", LinearLevelsSheet.Rows, levels);
    AddSheet("looped_levels", LoopedLevelsSheet.Rows, levels);

    platform::CsvBinder<BaseLevelStagesSheet::Row> stages;
    stages.Column("id", &BaseLevelStagesSheet::Row::Id)
        .List("stages", &BaseLevelStagesSheet::Row::Stages, StageBinder());
    AddSheet("linear_stages", LinearStagesSheet.Rows, stages);
    AddSheet("looped_stages", LoopedStagesSheet.Rows, stages);

    platform::CsvBinder<StageRewardsSheet::Elem> reward;
    reward.Nested("reward", &StageRewardsSheet::Elem::reward, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<StageRewardsSheet::Row> rewards;
    rewards.Column("id", &StageRewardsSheet::Row::Id)
        .List("rewards", &StageRewardsSheet::Row::Rewards, reward);
    AddSheet("stage_rewards", StageRewards.Rows, rewards);
}

}  // namespace brevok::Gameplays
