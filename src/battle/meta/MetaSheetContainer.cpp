/*
 * Describes the three meta sheets to the base container. For each one the constructor binds column
 * names to row members, then registers the sheet name with the vector that receives its rows and
 * the check each row goes through. The level and rate checks are static and use only the row and
 * the check object passed in.
 */
#include "battle/meta/MetaSheetContainer.h"

#include "battle/balance/GainBalances.h"

namespace brevok::Gameplays {

MetaSheetContainer::MetaSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<LevelRewardsRow> levelRewards;
    levelRewards.Column("id", &LevelRewardsRow::Id)
        .Column("lose_soft_rate_factor", &LevelRewardsRow::lose_soft_rate_factor)
        .Column("win_reward_multiplier", &LevelRewardsRow::win_reward_multiplier);
    // The checks below repeat these column names as plain strings, so a renamed column has to be
    // changed in both places.
    AddSheet("level_rewards", LevelRewards, levelRewards, RowCheck<LevelRewardsRow>(CheckLevelRewards));

    platform::CsvBinder<SoftRateRow> softRate;
    softRate.Column("id", &SoftRateRow::Id).Column("value", &SoftRateRow::value);
    AddSheet("soft_rate", SoftRate, softRate, RowCheck<SoftRateRow>(CheckSoftRate));

    platform::CsvBinder<SoftRateExtrapolationRow> extrapolation;
    extrapolation.Column("id", &SoftRateExtrapolationRow::Id)
        .Nested("value_formula", &SoftRateExtrapolationRow::value_formula, ExtrapolationSheetData::Binder());
    // The formula checks itself; the name passed in is the column prefix bound above.
    AddSheet("soft_rate_extrapolation", SoftRateExtrapolation, extrapolation,
             RowCheck<SoftRateExtrapolationRow>([](const SoftRateExtrapolationRow& row, auto& check) {
                 row.value_formula.Check("value_formula", check);
             }));
}

void MetaSheetContainer::CheckLevelRewards(const LevelRewardsRow& row,
                                           Quenby::BalanceSheets::SheetRowCheck& check) {
    // Fractions are allowed: 0 means a loss pays nothing, 1.5 pays one and a half times the soft
    // rate.
    check.InRange("lose_soft_rate_factor", row.lose_soft_rate_factor, 0.0, LevelRewardsRow::MaxLoseFactor);
    // The minimum is 1, so a multiplier left at the row's default of 0 is out of range.
    check.WholeInRange("win_reward_multiplier", row.win_reward_multiplier, 1,
                       LevelRewardsRow::MaxWinMultiplier);
}

void MetaSheetContainer::CheckSoftRate(const SoftRateRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    // The id is the level number itself, hence a whole number with a range, unlike the text ids of
    // the other two sheets.
    check.WholeInRange("id", row.Id, 0, GainBalances::MaxLevel);
    check.WholeInRange("value", row.value, 0, SoftRateRow::MaxRate);
}

}  // namespace brevok::Gameplays
