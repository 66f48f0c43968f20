// Counts the instant claims used since the last refill ("idle.earning.free_reward_used_count"),
// one per spend of the claims' currency. Writes go to the store's pending changes; the grant or
// refill that caused them commits them.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::IdleEarning {

class IdleEarningInstantRewardCurrencyController;

class IdleEarningFreeInstantRewardCounterService final : public platform::di::IInitializable,
                                                         public platform::di::IDisposable {
public:
    static constexpr std::string_view UsedCountKey = "idle.earning.free_reward_used_count";

    using Inject =
        platform::di::Inject<IdleEarningInstantRewardCurrencyController&, platform::ISettingsStore&>;
    IdleEarningFreeInstantRewardCounterService(IdleEarningInstantRewardCurrencyController& currency,
                                               platform::ISettingsStore& store)
        : _currency(currency), _store(store) {}
    IdleEarningFreeInstantRewardCounterService(const IdleEarningFreeInstantRewardCounterService&) = delete;
    IdleEarningFreeInstantRewardCounterService& operator=(const IdleEarningFreeInstantRewardCounterService&) =
        delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool HasFreeInstantRewards() const;
    [[nodiscard]] int GetRemainFreeInstantRewardsCount() const;
    [[nodiscard]] int GetInstantRewardsTotalCount() const;
    [[nodiscard]] int GetInstantRewardsUsedCount() const;
    [[nodiscard]] bool IsMaxInstantRewardsCountReached() const;
    void IncInstantRewardsUsedCount(int delta);
    void ResetInstantRewardsCount();

    // The new used count.
    platform::Event<int> UsedFreeCountsChanged;

private:
    IdleEarningInstantRewardCurrencyController& _currency;
    platform::ISettingsStore& _store;
    platform::SubscriptionId _spent = 0;
};

}  // namespace brevok::IdleEarning
