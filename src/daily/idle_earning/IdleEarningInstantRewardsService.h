// The instant claim: one count of the stock pays RewardTime minutes of idle earning at the current
// band, without touching the idle time. The spent count, the used count, the next refill moment
// and the rewards are committed to the store together, before the rewards popup opens.
#pragma once

#include <functional>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::IdleEarning {

class IdleEarningInstantRewardCurrencyController;
class IdleEarningRewardsCollector;
class IdleEarningRewardsFactory;

class IdleEarningInstantRewardsService final {
public:
    using Inject = platform::di::Inject<const IdleEarningRewardsConfigs&, const Gameplays::ILevelProvider&,
                                        IdleEarningRewardsFactory&, IdleEarningRewardsCollector&,
                                        IdleEarningInstantRewardCurrencyController&>;
    IdleEarningInstantRewardsService(const IdleEarningRewardsConfigs& configs,
                                     const Gameplays::ILevelProvider& level,
                                     IdleEarningRewardsFactory& factory,
                                     IdleEarningRewardsCollector& collector,
                                     IdleEarningInstantRewardCurrencyController& currency)
        : _configs(configs), _level(level), _factory(factory), _collector(collector), _currency(currency) {}
    IdleEarningInstantRewardsService(const IdleEarningInstantRewardsService&) = delete;
    IdleEarningInstantRewardsService& operator=(const IdleEarningInstantRewardsService&) = delete;

    // False, with only completed run, when no count is left; otherwise spends one, grants and
    // opens the rewards popup, whose hide runs completed.
    bool TryClaimInstantReward(app::ECostType costType, std::function<void()> completed = {});
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetInstantRewards() const;
    [[nodiscard]] const std::vector<IdleEarningRewardData>& GetRewardsForCurrentLevel() const;
    [[nodiscard]] int GetInstantRewardTime() const { return _configs.InstantRewardConfig().RewardTime; }
    [[nodiscard]] bool ShouldShowDoubleRewardsButton() const {
        return _configs.InstantRewardConfig().HasDoubleReward;
    }

private:
    const IdleEarningRewardsConfigs& _configs;
    const Gameplays::ILevelProvider& _level;
    IdleEarningRewardsFactory& _factory;
    IdleEarningRewardsCollector& _collector;
    IdleEarningInstantRewardCurrencyController& _currency;
};

}  // namespace brevok::IdleEarning
