// The rewards' settings: how much "Hard" one skip-currency unit becomes while skip currency is off.
#pragma once

namespace project::Rewards {

struct RewardsConfigs {
    int SkipitToHardRate = 10;
};

}  // namespace project::Rewards
