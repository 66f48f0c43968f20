/*
 * Runs a sale in a fixed order: checks, writes, grant, report. The checks return before anything
 * is written, so only a refused grant has something to undo. The caller chooses the reward; the
 * group config supplies just the group id for the report.
 */
#include "economy/store/daily/DailySlotPurchaseService.h"

#include <string>

#include "economy/currencies/Currency.h"
#include "platform/core/Log.h"

namespace brevok::Store {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

EDailySlotPurchaseResult DailySlotPurchaseService::Purchase(const DailySlotConfig& slot,
                                                            const RewardEntityData& reward,
                                                            std::string_view placement) {
    if (_dataProvider.IsPurchased(slot.ItemId)) {
        return EDailySlotPurchaseResult::AlreadyPurchased;
    }
    std::string error;
    if (reward.RewardType == ERewardType::NONE || !project::Rewards::RewardsCollector::IsGrantable(reward, error)) {
        return EDailySlotPurchaseResult::NoReward;
    }
    Quenby::Currencies::Currency* hard = _currencies.GetCurrency(HARD);
    // A negative price is turned away here, before it can reach Spend, and gives the same result
    // as a balance that is too low.
    if (hard == nullptr || slot.Price < 0 || !hard->IsEnough(slot.Price)) {
        return EDailySlotPurchaseResult::NotEnough;
    }
    // The mark and the spend are written first, so the collector's commit carries them with the grant.
    _dataProvider.SetPurchased(slot.ItemId, true);
    hard->Spend(slot.Price, false);
    if (!_collector.CollectReward(reward, STORE_LOT, slot.ItemId, 1, placement)) {
        platform::Log::Error("DailySlotPurchaseService", "Purchase",
                             "the reward of daily slot '" + slot.ItemId + "' was refused; nothing is sold");
        // Undoes both writes by hand: a slot priced 50 gives the 50 back, then loses its mark so
        // it can be bought again.
        hard->Earn(slot.Price, false);
        _dataProvider.SetPurchased(slot.ItemId, false);
        return EDailySlotPurchaseResult::Refused;
    }
    // Reached only after the grant succeeded, so refused sales are never reported.
    _analytics.TrackDailySlotsPurchase(_config.GroupId(), slot.ItemId, slot.CostType, slot.Price, placement);
    return EDailySlotPurchaseResult::Purchased;
}

}  // namespace brevok::Store
