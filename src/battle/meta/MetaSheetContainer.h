// The meta balance sheet: "level_rewards" (the first row's lose factor and win multiplier),
// "soft_rate" (every row a breakpoint: the absolute level number as id and the soft rate there as
// "value") and "soft_rate_extrapolation" (the first row's "value_formula.*" continues the rate).
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "battle/balance/ExtrapolationData.h"

namespace brevok::Gameplays {

class MetaSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct LevelRewardsRow {
        // The largest lose factor: a loss pays at most this many times the level's soft rate.
        static constexpr float MaxLoseFactor = 100.0f;
        // The largest win multiplier the win screen may offer on the level's coins.
        static constexpr int MaxWinMultiplier = 100;

        std::string Id;
        float lose_soft_rate_factor = 0.0f;
        int win_reward_multiplier = 0;
    };
    struct SoftRateRow {
        // The largest soft rate a breakpoint may give; times RewardSheetData::MaxAmount it is still
        // exact in a double.
        static constexpr int MaxRate = 1'000'000;

        int Id = 0;
        int value = 0;
    };
    struct SoftRateExtrapolationRow {
        std::string Id;
        ExtrapolationSheetData value_formula;
    };

    explicit MetaSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // The row checks: factors and multipliers within the caps above, breakpoints at levels 0 to
    // GainBalances::MaxLevel with whole rates up to MaxRate, formulas as ExtrapolationSheetData checks.
    static void CheckLevelRewards(const LevelRewardsRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckSoftRate(const SoftRateRow& row, Quenby::BalanceSheets::SheetRowCheck& check);

    std::vector<LevelRewardsRow> LevelRewards;
    std::vector<SoftRateRow> SoftRate;
    std::vector<SoftRateExtrapolationRow> SoftRateExtrapolation;
};

}  // namespace brevok::Gameplays
