#include "battle/meta/MetaSheetContainer.h"

namespace brevok::Gameplays {

MetaSheetContainer::MetaSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<LevelRewardsRow> levelRewards;
    levelRewards.Column("id", &LevelRewardsRow::Id)
        .Column("lose_soft_rate_factor", &LevelRewardsRow::lose_soft_rate_factor)
        .Column("win_reward_multiplier", &LevelRewardsRow::win_reward_multiplier);
    AddSheet("level_rewards", LevelRewards, levelRewards);

    platform::CsvBinder<SoftRateRow> softRate;
    softRate.Column("id", &SoftRateRow::Id).Column("value", &SoftRateRow::value);
    AddSheet("soft_rate", SoftRate, softRate);

    platform::CsvBinder<SoftRateExtrapolationRow> extrapolation;
    extrapolation.Column("id", &SoftRateExtrapolationRow::Id)
        .Nested("value_formula", &SoftRateExtrapolationRow::value_formula, ExtrapolationSheetData::Binder());
    AddSheet("soft_rate_extrapolation", SoftRateExtrapolation, extrapolation);
}

}  // namespace brevok::Gameplays
