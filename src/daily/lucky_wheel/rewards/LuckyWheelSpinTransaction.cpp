#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"

#include <string>

#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

ELuckyWheelSpinOutcome LuckyWheelSpinTransaction::TrySpin(LuckyWheelSpinResult& result) {
    app::ECostType costType = app::ECostType::WHEEL_TICKET;
    if (_tickets.CanClaimFree() && _tickets.TryClaim(app::ECostType::FREE)) {
        costType = app::ECostType::FREE;
    }
    if (!_currency.CanSpin()) {
        return ELuckyWheelSpinOutcome::NOT_ENOUGH_TICKETS;
    }
    const LuckyWheelPick pick = _rewards.GetRandomReward();
    // Checked before anything is spent: a sector that cannot pay must not take the tickets.
    std::string error;
    for (const project::Rewards::RewardEntityData& reward : _view.ParseRewards(*pick.Sector)) {
        if (!project::Rewards::RewardsCollector::IsGrantable(reward, error)) {
            platform::Log::Error("LuckyWheelSpinTransaction", "TrySpin",
                                 "sector '" + pick.Sector->Id() + "': " + error + "; no spin");
            return ELuckyWheelSpinOutcome::REFUSED;
        }
    }
    _currency.TrySpendSpin();
    result.Sector = pick.Sector;
    result.Position = pick.Position;
    result.CostType = costType;
    result.Rewards = _rewards.IssueReward(*pick.Sector, costType, Placement);
    // The collector's commit took the spend, the day's count and the pity count with the reward;
    // this one covers a sector with nothing to grant.
    _store.Save();
    return ELuckyWheelSpinOutcome::SPUN;
}

}  // namespace brevok::App::LuckyWheel
