// The boosters balance sheet, two pages:
//   rewards     one row per booster ("id" the booster id): style_id, rolls_count.min / .max, and
//               elements[i].reward.type / .id / .amount.min / .amount.max / .weight / .pity_timer
//   placements  one row per placement ("id" the EBoosterPlacement member name): booster_id
// Enum cells hold member names.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "battle/rewards/ERewardType.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace brevok::Boosters {

class BoostersSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct RewardData {
        project::Rewards::ERewardType type = project::Rewards::ERewardType::NONE;
        std::string id;
        Quenby::BalanceSheets::MinMaxIntValue amount;
        int weight = 0;
        int pity_timer = 0;
    };
    struct Element {
        RewardData reward;
    };
    struct BoosterRewardsRow {
        std::string Id;
        std::string style_id;
        Quenby::BalanceSheets::MinMaxIntValue rolls_count;
        std::vector<Element> elements;
    };
    struct BoosterPlacementRow {
        EBoosterPlacement Id = EBoosterPlacement::NONE;
        std::string booster_id;
    };

    explicit BoostersSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<BoosterRewardsRow> rewards;
    std::vector<BoosterPlacementRow> placements;
};

}  // namespace brevok::Boosters
