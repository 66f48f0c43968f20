// The pick and grant of a spin. The pick is a forced sector when one is set (developer panel
// only), else the first jackpot when the pity cycle is at its last spin, else a weighted draw over
// today's order. The grant counts the spin in the pity cycle, announces it and hands the rewards
// to the rewards collector, whose one commit also takes the spin's earlier writes. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class Random;
}

namespace project::Rewards {
class RewardsCollector;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelPityService;
class LuckyWheelRewardConfig;
class LuckyWheelRewardsDailyOrderService;
class LuckyWheelRewardsViewProvider;

struct LuckyWheelPick {
    const LuckyWheelRewardConfig* Sector = nullptr;
    int Position = 0;
};

class LuckyWheelRewardsService final {
public:
    static constexpr std::string_view ResourceType = "roulette_v1/slot";
    static constexpr std::string_view ResourceId = "roulette_v1/slot";

    using Inject = platform::di::Inject<LuckyWheelRewardsDailyOrderService&, LuckyWheelRewardsViewProvider&,
                                        project::Rewards::RewardsCollector&, LuckyWheelPityService&>;
    // Without a generator the draw comes from the app's shared random stream.
    LuckyWheelRewardsService(LuckyWheelRewardsDailyOrderService& order, LuckyWheelRewardsViewProvider& view,
                             project::Rewards::RewardsCollector& collector, LuckyWheelPityService& pity,
                             platform::Random* random = nullptr)
        : _order(order), _view(view), _collector(collector), _pity(pity), _random(random) {}
    LuckyWheelRewardsService(const LuckyWheelRewardsService&) = delete;
    LuckyWheelRewardsService& operator=(const LuckyWheelRewardsService&) = delete;

    // The sector the next spin lands on and its position in today's order. The wheel must have a sector.
    [[nodiscard]] LuckyWheelPick GetRandomReward();
    // Counts the spin in the pity cycle, raises SpinRewardIssued and grants the sector's rewards
    // (committing the store); the granted records. ok is false when the collector refused the list.
    std::vector<project::Rewards::RewardEntityData> IssueReward(const LuckyWheelRewardConfig& sector,
                                                                app::ECostType costType,
                                                                std::string_view placement,
                                                                bool* ok = nullptr);
    // The rewards popup; ends when it starts to hide.
    platform::Task<void> ShowReward(std::vector<project::Rewards::RewardEntityData> rewards);

    [[nodiscard]] const std::string& ForceRewardId() const { return _forceRewardId; }
    // Every later spin lands on that sector while it is configured; empty clears it.
    void SetForceRewardId(std::string id);

    // The sector, the cost type the spin was paid with and whether the pity cycle guaranteed it.
    platform::Event<const LuckyWheelRewardConfig&, app::ECostType, bool> SpinRewardIssued;

private:
    LuckyWheelRewardsDailyOrderService& _order;
    LuckyWheelRewardsViewProvider& _view;
    project::Rewards::RewardsCollector& _collector;
    LuckyWheelPityService& _pity;
    platform::Random* _random = nullptr;
    std::string _forceRewardId;
    std::vector<float> _weights;
};

}  // namespace brevok::App::LuckyWheel
