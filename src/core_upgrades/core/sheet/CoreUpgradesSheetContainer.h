// The core-upgrades balance sheet, three pages (each row also has the pipeline's "id" column):
//   config         enable_notifier_on_ads, available_from_level, ads_mode (ALWAYS, SMART or NEVER),
//                  is_minishop_enabled, max_upgrades_per_stage; only the first row counts
//   rewards        rank, reward.type / .id / .amount
//   cycle_rewards  rank (the position in the cycle, from 1), reward.type / .id / .amount
// A config row naming NONE or an unknown mode, a negative m or level, and a reward row with a rank
// below 1 or an amount out of range fail their row check, so such a page is refused whole.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "battle/rewards/RewardSheetData.h"
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"

namespace brevok::CoreUpgrades::BalanceSheets {

class CoreUpgradesSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    struct CoreUpgradesConfigSheet {
        std::string Id;
        bool enable_notifier_on_ads = false;
        int available_from_level = 0;
        ECoreUpgradesAdsMode ads_mode = ECoreUpgradesAdsMode::NONE;
        bool is_minishop_enabled = false;
        int max_upgrades_per_stage = 0;
    };
    struct CoreUpgradesRewardsSheet {
        std::string Id;
        int rank = 0;
        project::Rewards::RewardSheetData reward;
    };
    using CoreUpgradesCycleRewardsSheet = CoreUpgradesRewardsSheet;

    explicit CoreUpgradesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<CoreUpgradesConfigSheet> config;
    std::vector<CoreUpgradesRewardsSheet> rewards;
    std::vector<CoreUpgradesCycleRewardsSheet> cycle_rewards;
};

}  // namespace brevok::CoreUpgrades::BalanceSheets
