// The instant claims left, kept as the currency "IdleEarning_InstantReward": its amount rounded to
// the nearest whole count, spent one per claim and refilled up to DailyLimit.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::IdleEarning {

class IdleEarningRewardsConfigs;

class IdleEarningInstantRewardCurrencyController final : public platform::di::IInitializable,
                                                         public platform::di::IDisposable {
public:
    static constexpr std::string_view CurrencyId = "IdleEarning_InstantReward";

    using Inject =
        platform::di::Inject<Quenby::Currencies::CurrencyManager&, const IdleEarningRewardsConfigs&>;
    IdleEarningInstantRewardCurrencyController(Quenby::Currencies::CurrencyManager& currencies,
                                               const IdleEarningRewardsConfigs& configs);
    IdleEarningInstantRewardCurrencyController(const IdleEarningInstantRewardCurrencyController&) = delete;
    IdleEarningInstantRewardCurrencyController& operator=(const IdleEarningInstantRewardCurrencyController&) =
        delete;

    void Initialize() override;
    void Dispose() override;

    // 0 when the currency is not configured (its look-up logged the error).
    [[nodiscard]] int Amount() const;
    [[nodiscard]] int MaxAmount() const;
    // Spends amount unless that would go below 0; raises Spent on success.
    bool TrySpend(int amount);
    // Earns amount (with clamp: at most the missing count, only while below MaxAmount); an amount
    // below 1 is refused with a warning.
    bool TryEarn(int amount, bool clamp);

    // The new count after every non-silent change.
    platform::Event<int> AmountChanged;
    platform::Event<int> Spent;

private:
    Quenby::Currencies::Currency* _currency = nullptr;
    const IdleEarningRewardsConfigs& _configs;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::IdleEarning
