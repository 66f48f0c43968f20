// The region rush balance sheet, one page:
//   stages  "id" the row's key, levels_per_minute, random_range.min / .max, levels_in_stage,
//           elements[i].reward.type / .id / .amount; the rows in order are the stages in order.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::RegionRush {

class RegionRushSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct Elem {
        project::Rewards::RewardSheetData reward;
    };
    struct Row {
        std::string Id;
        float levels_per_minute = 0.0f;
        Quenby::BalanceSheets::MinMaxFloatValue random_range;
        int levels_in_stage = 0;
        std::vector<Elem> elements;
    };

    explicit RegionRushSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<Row> stages;
};

}  // namespace brevok::RegionRush
