// The battle pass balance sheet, three pages:
//   configs          one row per season definition ("id"): available_from_level, timing.anchor,
//                    timing.duration, product_id, and elements[i].seasons.season_id /
//                    .endless_reward_id / .title_loc (the contents, in order)
//   seasons          one row per progression ("id"): elements[i].level, elements[i].unlock.points /
//                    .Hard, elements[i].rewards.free.type / .id / .amount and .rewards.premium.*
//                    (level i + 1 of the progression)
//   endless_rewards  one row per endless reward ("id"): unlock.points, reward.type / .id / .amount
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::BattlePass::BalanceSheets::Data {

struct TimingData {
    std::string anchor;
    int duration = 0;
};

struct ContentBindingData {
    std::string season_id;
    std::string endless_reward_id;
    std::string title_loc;
};

struct UnlockData {
    int points = 0;
    int Hard = 0;
};

struct RewardsData {
    project::Rewards::RewardSheetData free;
    project::Rewards::RewardSheetData premium;
};

class BattlePassSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct SeasonElement {
        ContentBindingData seasons;
    };
    struct SeasonConfigRow {
        std::string Id;
        int available_from_level = 0;
        TimingData timing;
        std::string product_id;
        std::vector<SeasonElement> elements;
    };
    struct LevelElement {
        int level = 0;
        UnlockData unlock;
        RewardsData rewards;
    };
    struct ProgressionRow {
        std::string Id;
        std::vector<LevelElement> elements;
    };
    struct EndlessRewardRow {
        std::string Id;
        UnlockData unlock;
        project::Rewards::RewardSheetData reward;
    };

    explicit BattlePassSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<SeasonConfigRow> configs;
    std::vector<ProgressionRow> seasons;
    std::vector<EndlessRewardRow> endless_rewards;
};

}  // namespace brevok::BattlePass::BalanceSheets::Data
