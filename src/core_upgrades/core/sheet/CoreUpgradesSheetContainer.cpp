/*
 * Binds the CSV columns to the row structs and gives every page the check its rows must pass. All
 * of it happens in the constructor: a binder and a check are built for a row type, then handed to
 * AddSheet with the vector that belongs to the page. The two reward pages share one binder and one
 * check, so a change to either affects both.
 */
#include "core_upgrades/core/sheet/CoreUpgradesSheetContainer.h"

#include <limits>

namespace brevok::CoreUpgrades::BalanceSheets {

namespace {

// A double holds the largest 32-bit int, 2147483647, without rounding, so the upper bound stays
// exact.
constexpr double MaxInt = std::numeric_limits<int>::max();

}  // namespace

CoreUpgradesSheetContainer::CoreUpgradesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<CoreUpgradesConfigSheet> configRow;
    configRow.Column("id", &CoreUpgradesConfigSheet::Id)
        .Column("enable_notifier_on_ads", &CoreUpgradesConfigSheet::enable_notifier_on_ads)
        .Column("available_from_level", &CoreUpgradesConfigSheet::available_from_level)
        .Column("ads_mode", &CoreUpgradesConfigSheet::ads_mode, CoreUpgradesAdsModeExtensions::Names())
        .Column("is_minishop_enabled", &CoreUpgradesConfigSheet::is_minishop_enabled)
        .Column("max_upgrades_per_stage", &CoreUpgradesConfigSheet::max_upgrades_per_stage);
    // The ads mode is chosen once at start from this value; a mode no strategy exists for must not
    // get that far.
    AddSheet("config", config, configRow,
             RowCheck<CoreUpgradesConfigSheet>(
                 [](const CoreUpgradesConfigSheet& row, Quenby::BalanceSheets::SheetRowCheck& check) {
                     if (!CoreUpgradesAdsModeExtensions::IsSupported(row.ads_mode)) {
                         check.Fail("ads_mode", CoreUpgradesAdsModeExtensions::MemberName(row.ads_mode) +
                                                    " is not supported (ALWAYS, SMART or NEVER)");
                     }
                     // Both ranges start at 0, the structs' default, so a level or stage limit of
                     // 0 passes and -1 fails.
                     check.WholeInRange("available_from_level", row.available_from_level, 0, MaxInt);
                     check.WholeInRange("max_upgrades_per_stage", row.max_upgrades_per_stage, 0, MaxInt);
                 }));

    // One binder fits both reward pages because CoreUpgradesCycleRewardsSheet is an alias; a
    // separate struct would need its own binder and check.
    platform::CsvBinder<CoreUpgradesRewardsSheet> rewardRow;
    rewardRow.Column("id", &CoreUpgradesRewardsSheet::Id)
        .Column("rank", &CoreUpgradesRewardsSheet::rank)
        .Nested("reward", &CoreUpgradesRewardsSheet::reward, project::Rewards::RewardSheetData::Binder());
    const RowCheck<CoreUpgradesRewardsSheet> rewardCheck = [](const CoreUpgradesRewardsSheet& row,
                                                              Quenby::BalanceSheets::SheetRowCheck& check) {
        // Ranks count from 1, so a rank still at the struct's default of 0 fails.
        check.WholeInRange("rank", row.rank, 1, MaxInt);
        row.reward.Check("reward", check);
    };
    AddSheet("rewards", rewards, rewardRow, rewardCheck);
    AddSheet("cycle_rewards", cycle_rewards, rewardRow, rewardCheck);
}

}  // namespace brevok::CoreUpgrades::BalanceSheets
