/*
 * Maps the sheet's columns onto the row structs, one binder per nesting level. Inner binders are
 * filled first and then handed to the outer ones, whose prefixes build the full column name. For
 * example, elements[0].seasons.season_id passes through the list "elements", the nested "seasons"
 * and the column "season_id". Member names and column names are paired by hand, so renaming a
 * column means changing its string here.
 */
#include "quests/battle_pass/sheet/BattlePassSheetContainer.h"

namespace brevok::BattlePass::BalanceSheets::Data {

BattlePassSheetContainer::BattlePassSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<TimingData> timing;
    timing.Column("anchor", &TimingData::anchor).Column("duration", &TimingData::duration);
    // season_id names a row of the "seasons" page, which is a progression, and endless_reward_id
    // names a row of "endless_rewards"; the processor checks both.
    platform::CsvBinder<ContentBindingData> binding;
    binding.Column("season_id", &ContentBindingData::season_id)
        .Column("endless_reward_id", &ContentBindingData::endless_reward_id)
        .Column("title_loc", &ContentBindingData::title_loc);
    platform::CsvBinder<SeasonElement> seasonElement;
    seasonElement.Nested("seasons", &SeasonElement::seasons, binding);
    platform::CsvBinder<SeasonConfigRow> config;
    config.Column("id", &SeasonConfigRow::Id)
        .Column("available_from_level", &SeasonConfigRow::available_from_level)
        .Nested("timing", &SeasonConfigRow::timing, timing)
        .Column("product_id", &SeasonConfigRow::product_id)
        .List("elements", &SeasonConfigRow::elements, seasonElement);
    // Every check is the processor's: the sheet is taken whole or not at all.
    AddSheet("configs", configs, config);

    // This binder is for levels, which have a Hard cell beside their points.
    platform::CsvBinder<UnlockData> unlock;
    unlock.Column("points", &UnlockData::points).Column("Hard", &UnlockData::Hard);
    platform::CsvBinder<RewardsData> rewards;
    // Both tracks use the shared reward binder, so a change to its columns affects free, premium
    // and endless rewards alike.
    rewards.Nested("free", &RewardsData::free, project::Rewards::RewardSheetData::Binder())
        .Nested("premium", &RewardsData::premium, project::Rewards::RewardSheetData::Binder());
    platform::CsvBinder<LevelElement> level;
    level.Column("level", &LevelElement::level)
        .Nested("unlock", &LevelElement::unlock, unlock)
        .Nested("rewards", &LevelElement::rewards, rewards);
    platform::CsvBinder<ProgressionRow> progression;
    progression.Column("id", &ProgressionRow::Id).List("elements", &ProgressionRow::elements, level);
    AddSheet("seasons", seasons, progression);

    // Endless rewards reuse UnlockData but bind only points, so Hard keeps its default of 0 and
    // the processor does not read it.
    platform::CsvBinder<UnlockData> endlessUnlock;
    endlessUnlock.Column("points", &UnlockData::points);
    platform::CsvBinder<EndlessRewardRow> endless;
    endless.Column("id", &EndlessRewardRow::Id)
        .Nested("unlock", &EndlessRewardRow::unlock, endlessUnlock)
        .Nested("reward", &EndlessRewardRow::reward, project::Rewards::RewardSheetData::Binder());
    AddSheet("endless_rewards", endless_rewards, endless);
}

}  // namespace brevok::BattlePass::BalanceSheets::Data
