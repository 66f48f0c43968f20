// The "roaming_bonus" balance sheet, two pages:
//   configs  "id" the row's key, available_from_level, cooldown_time.min / .max (seconds),
//            moving_time (seconds), daily_max_count; only the first row is read.
//   rewards  "id" the group id, cost.type (FREE or ADS), cost.amount (not used),
//            elements[i].reward.type / .id / .amount; one row per reward group, in order.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "app/types/ECostType.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::RoamingBonus {

class RoamingBonusSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct ConfigRow {
        std::string Id;
        int available_from_level = 0;
        Quenby::BalanceSheets::MinMaxFloatValue cooldown_time;
        int moving_time = 0;
        int daily_max_count = 0;
    };
    struct Cost {
        app::ECostType type = app::ECostType::NONE;
        int amount = 0;
    };
    struct Elem {
        project::Rewards::RewardSheetData reward;
    };
    struct RewardRow {
        std::string Id;
        Cost cost;
        std::vector<Elem> elements;
    };

    explicit RoamingBonusSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<ConfigRow> configs;
    std::vector<RewardRow> rewards;
};

}  // namespace brevok::RoamingBonus
