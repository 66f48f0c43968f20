/*
 * Keeps a used count in the settings store beside the currency's own amount. What remains is read
 * from the currency and what was used from the store, so they are separate numbers, kept in step
 * by the Spent event and by the refill's reset.
 */
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"

#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::IdleEarning {

void IdleEarningFreeInstantRewardCounterService::Initialize() {
    // The amount spent is ignored, so one spend of 3 adds 1.
    _spent = _currency.Spent.Subscribe([this](int) { IncInstantRewardsUsedCount(1); });
}

void IdleEarningFreeInstantRewardCounterService::Dispose() {
    _currency.Spent.Unsubscribe(_spent);
    _spent = 0;
}

bool IdleEarningFreeInstantRewardCounterService::HasFreeInstantRewards() const {
    return _currency.Amount() > 0;
}

int IdleEarningFreeInstantRewardCounterService::GetRemainFreeInstantRewardsCount() const {
    return _currency.Amount();
}

int IdleEarningFreeInstantRewardCounterService::GetInstantRewardsTotalCount() const {
    return _currency.MaxAmount();
}

int IdleEarningFreeInstantRewardCounterService::GetInstantRewardsUsedCount() const {
    return _store.GetInt(UsedCountKey, 0);
}

bool IdleEarningFreeInstantRewardCounterService::IsMaxInstantRewardsCountReached() const {
    return GetInstantRewardsUsedCount() >= GetInstantRewardsTotalCount();
}

void IdleEarningFreeInstantRewardCounterService::IncInstantRewardsUsedCount(int delta) {
    const int used = GetInstantRewardsUsedCount() + delta;
    // Written before the event, so a listener that reads the count back gets the new one.
    _store.SetInt(UsedCountKey, used);
    UsedFreeCountsChanged.Invoke(used);
}

// Raises the event even when the count was already 0.
void IdleEarningFreeInstantRewardCounterService::ResetInstantRewardsCount() {
    _store.SetInt(UsedCountKey, 0);
    UsedFreeCountsChanged.Invoke(0);
}

}  // namespace brevok::IdleEarning
