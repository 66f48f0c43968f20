/*
 * Picks the sector a spin lands on and, as a separate step, grants its rewards. The pick changes
 * neither the pity count nor the store, so the caller must pass the picked sector to IssueReward
 * for the spin to count. Both steps read the pity state before the count moves.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"

#include <cassert>

#include "app/random/RandomExtensions.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsDailyOrderService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsViewProvider.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace brevok::App::LuckyWheel {

LuckyWheelPick LuckyWheelRewardsService::GetRandomReward() {
    // This reference lasts only until the next query to the order service, so none is made while
    // it is in use.
    const std::vector<const LuckyWheelRewardConfig*>& order = _order.GetCachedRewards();
    assert(!order.empty() && "LuckyWheelRewardsService->GetRandomReward: the wheel has no sector");
    const int count = static_cast<int>(order.size());
    int position = -1;
    if (!_forceRewardId.empty()) {
        for (int i = 0; i < count; ++i) {
            if (order[static_cast<std::size_t>(i)]->Id() == _forceRewardId) {
                position = i;
                break;
            }
        }
    }
    // A forced id that is not on the wheel leaves position at -1 and arrives here as a normal
    // spin. If no sector is a jackpot, position stays negative and the weighted draw decides.
    if (position < 0 && _pity.SpinsLeft() <= 1) {
        for (int i = 0; i < count; ++i) {
            if (order[static_cast<std::size_t>(i)]->IsJackpot()) {
                position = i;
                break;
            }
        }
        platform::Log::Info("LuckyWheelRewardsService", "GetRandomReward", "Pity guaranteed jackpot");
    }
    if (position < 0) {
        _weights.clear();
        // Weights are pushed in wheel order, so the drawn index is also the position.
        for (const LuckyWheelRewardConfig* sector : order) {
            _weights.push_back(static_cast<float>(sector->Weight()));
        }
        const double draw =
            _random != nullptr ? static_cast<double>(_random->Value()) : app::RandomExtensions::NextDouble();
        position = app::detail::IndexForDraw(_weights, draw);
    }
    const LuckyWheelRewardConfig& sector = *order[static_cast<std::size_t>(position)];
    platform::Log::Write(platform::LogLevel::Info,
                         "Lucky Wheel Reward: " + sector.Id() + " (Index: " + std::to_string(position) + ")");
    return {&sector, position};
}

std::vector<project::Rewards::RewardEntityData> LuckyWheelRewardsService::IssueReward(
    const LuckyWheelRewardConfig& sector, app::ECostType costType, std::string_view placement, bool* ok) {
    std::vector<project::Rewards::RewardEntityData> rewards = _view.ParseRewards(sector);
    // Must be read before RegisterReward. At a count of 9 in a cycle of 10 it gives 1, reported as
    // guaranteed; after a jackpot it would give 10.
    const int spinsLeft = _pity.SpinsLeft();
    _pity.RegisterReward(sector);
    SpinRewardIssued.Invoke(sector, costType, spinsLeft < 2);
    const bool granted = _collector.CollectRewards(rewards, ResourceType, ResourceId, 0, placement);
    // The list is returned even when the collector refuses it, so only ok tells the caller.
    if (ok != nullptr) {
        *ok = granted;
    }
    return rewards;
}

platform::Task<void> LuckyWheelRewardsService::ShowReward(
    std::vector<project::Rewards::RewardEntityData> rewards) {
    return _view.Show(std::move(rewards));
}

void LuckyWheelRewardsService::SetForceRewardId(std::string id) {
    _forceRewardId = std::move(id);
    platform::Log::Info("LuckyWheelRewardsService", "SetForceRewardId", _forceRewardId);
}

}  // namespace brevok::App::LuckyWheel
