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
        std::string Id;
        float lose_soft_rate_factor = 0.0f;
        int win_reward_multiplier = 0;
    };
    struct SoftRateRow {
        int Id = 0;
        int value = 0;
    };
    struct SoftRateExtrapolationRow {
        std::string Id;
        ExtrapolationSheetData value_formula;
    };

    explicit MetaSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<LevelRewardsRow> LevelRewards;
    std::vector<SoftRateRow> SoftRate;
    std::vector<SoftRateExtrapolationRow> SoftRateExtrapolation;
};

}  // namespace brevok::Gameplays
