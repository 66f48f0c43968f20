// The idle earning balance sheet, three pages:
//   rewards         "id" the band's first level, elements[i].reward.type / .id / .rate / .show_rate
//   idle_reward     "id", idle_time.min / .max (minutes), first_reward_time (minutes), double_reward
//   instant_reward  "id", daily_count, reward_time (minutes), double_reward
// Only the first row of the last two pages is read.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "battle/rewards/ERewardType.h"

namespace brevok::IdleEarning {

class IdleEarningSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct Reward {
        project::Rewards::ERewardType type = project::Rewards::ERewardType::NONE;
        std::string id;
        float rate = 0.0f;
        bool show_rate = false;
    };
    struct Elem {
        Reward reward;
    };
    struct RewardsRow {
        int Id = 0;
        std::vector<Elem> elements;
    };
    struct IdleRewardRow {
        std::string Id;
        Quenby::BalanceSheets::MinMaxIntValue idle_time;
        int first_reward_time = 0;
        bool double_reward = false;
    };
    struct InstantRewardRow {
        std::string Id;
        int daily_count = 0;
        int reward_time = 0;
        bool double_reward = false;
    };

    explicit IdleEarningSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<RewardsRow> rewards;
    std::vector<IdleRewardRow> idle_reward;
    std::vector<InstantRewardRow> instant_reward;
};

}  // namespace brevok::IdleEarning
