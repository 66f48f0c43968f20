// The lucky wheel's balance sheet, one page:
//   daily_rewards  "id" the sector's id (the row's key), weight, is_jackpot,
//                  elements[i].reward.type / .id / .amount, the sector's rewards in order.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::App::LuckyWheel {

class LuckyWheelSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct Elem {
        project::Rewards::RewardSheetData reward;
    };
    struct Row {
        std::string Id;
        int weight = 0;
        bool is_jackpot = false;
        std::vector<Elem> elements;
    };

    explicit LuckyWheelSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // Valid with at least one row.
    [[nodiscard]] bool IsDailyRewardsSheetValid() const { return !DailyRewardsSheet.empty(); }

    std::vector<Row> DailyRewardsSheet;
};

}  // namespace brevok::App::LuckyWheel
