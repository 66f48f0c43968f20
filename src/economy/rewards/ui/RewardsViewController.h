// The service every feature calls to show rewards it has granted: each show opens a new rewards
// popup ("UIRewardsPopup", injected) and hands it the rewards and the show's extras. An empty list
// opens nothing: it is warned about and completes at once.
#pragma once

#include <functional>
#include <span>

#include "economy/rewards/RewardSeams.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace project::Rewards {

class RewardsViewController final : public IRewardsViewController {
public:
    using Interfaces = platform::di::Interfaces<IRewardsViewController>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&>;
    explicit RewardsViewController(brevok::Menu::IGamePopupDiSpawnService& popups)
        : _popupDiSpawnService(popups) {}
    RewardsViewController(const RewardsViewController&) = delete;
    RewardsViewController& operator=(const RewardsViewController&) = delete;

    void Show(std::span<const RewardEntityData> rewards, const GiftBoxData& giftBox,
              const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
              std::function<void()> completed) override;
    // Ends when the popup starts to hide; cancelled when no popup could be made.
    platform::Task<void> Show(const RewardEntityData& reward, const GiftBoxData& giftBox,
                              const DoubleRewardsData& doubleRewards,
                              const LocalizationData& localization) override;

private:
    brevok::Menu::IGamePopupDiSpawnService& _popupDiSpawnService;
};

}  // namespace project::Rewards
