// Idle earning's facade: the current band's rewards for the idle time, the idle claim and the
// instant claim, with one RewardClaimed for both. The idle claim's grant and the reset of the idle
// time are committed to the store together before the rewards popup opens, so a crash in between
// pays the claim once or not at all.
#pragma once

#include <functional>
#include <vector>

#include "app/time/DateTime.h"
#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::IdleEarning {

class IdleEarningInstantRewardsService;
class IdleEarningProgressionAnalytics;
class IdleEarningRewardsCollector;
class IdleEarningRewardsFactory;
class IdleMinuteEmitter;
class IdleTimeCounter;

class IdleEarningRewardsService final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const IdleEarningRewardsConfigs&, const Gameplays::ILevelProvider&,
                                        IdleTimeCounter&, IdleMinuteEmitter&, IdleEarningRewardsFactory&,
                                        IdleEarningRewardsCollector&, IdleEarningInstantRewardsService&,
                                        IdleEarningProgressionAnalytics&>;
    IdleEarningRewardsService(const IdleEarningRewardsConfigs& configs,
                              const Gameplays::ILevelProvider& level, IdleTimeCounter& counter,
                              IdleMinuteEmitter& minutes, IdleEarningRewardsFactory& factory,
                              IdleEarningRewardsCollector& collector,
                              IdleEarningInstantRewardsService& instant,
                              IdleEarningProgressionAnalytics& analytics);
    IdleEarningRewardsService(const IdleEarningRewardsService&) = delete;
    IdleEarningRewardsService& operator=(const IdleEarningRewardsService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Idle seconds at least MinIdleTime minutes.
    [[nodiscard]] bool CanClaimIdleReward() const;
    [[nodiscard]] const std::vector<IdleEarningRewardData>& GetRewardsForCurrentLevel() const;
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetIdleRewards() const;
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetInstantRewards() const;
    [[nodiscard]] int GetMinIdleTime() const { return _configs.IdleRewardConfig().MinIdleTime(); }
    [[nodiscard]] int GetMaxIdleTime() const { return _configs.IdleRewardConfig().MaxIdleTime(); }
    [[nodiscard]] int GetInstantRewardTime() const { return _configs.InstantRewardConfig().RewardTime; }
    [[nodiscard]] app::DateTime GetLastClaimTime() const;
    [[nodiscard]] int GetIdleTimeSeconds() const;

    // False, with only completed run, below the minimum idle time; otherwise grants the band's
    // rewards, resets the idle time and opens the rewards popup, whose hide runs completed.
    bool TryClaimIdleReward(app::ECostType costType, std::function<void()> completed = {});
    bool TryClaimInstantReward(app::ECostType costType, std::function<void()> completed = {});

    // Idle seconds and their rewards: once at Initialize, then at every whole minute.
    platform::Event<int, const std::vector<project::Rewards::RewardEntityData>&> IdleRewardsUpdated;
    // Whether the claim was instant, and the seconds it paid.
    platform::Event<bool, int> RewardClaimed;

private:
    void RaiseUpdated(int seconds);

    const IdleEarningRewardsConfigs& _configs;
    const Gameplays::ILevelProvider& _level;
    IdleTimeCounter& _counter;
    IdleMinuteEmitter& _minutes;
    IdleEarningRewardsFactory& _factory;
    IdleEarningRewardsCollector& _collector;
    IdleEarningInstantRewardsService& _instant;
    IdleEarningProgressionAnalytics& _analytics;
    platform::SubscriptionId _minuteTicked = 0;
};

}  // namespace brevok::IdleEarning
