// The instant earning popup ("UIInstantEarningPopup"): what one instant claim pays, the hours it
// stands for, the claims left and the time of the next refill, with the reward-by-ad buy button
// (one skip currency when the player has one, else a rewarded ad) or, with no claim left, the
// disabled button. Fields: buyButton, disabledButton, refillTimer, notifiers, hoursText,
// remainingText, rewardFactory, rewardsGrid, refillGroup (shown while a refill is awaited).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Popup;
class Text;
}  // namespace platform
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}

namespace brevok::IdleEarning {

class FreeInstantRewardResetService;
class IdleEarningFreeInstantRewardCounterService;
class IdleEarningRewardsService;
class UIIdleEarningNotifierWidget;
class UIIdleEarningRewardFactory;
class UIIdleEarningRewardItem;

class UIInstantEarningPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIInstantEarningPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IdleEarningRewardsService& rewards, IdleEarningFreeInstantRewardCounterService& counter,
                   FreeInstantRewardResetService& reset);

    void Show(const std::vector<project::Rewards::RewardEntityData>& rewards, std::function<void()> shown,
              std::function<void()> hidden);
    void UpdateOnRewardClaimed(const std::vector<project::Rewards::RewardEntityData>& rewards);
    void ShowPopup();

    // RewardTime minutes as hours with at most one decimal: 90 gives "1.5", 120 gives "2".
    [[nodiscard]] static std::string FormatRewardHours(int rewardTimeMinutes);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(const std::vector<project::Rewards::RewardEntityData>& rewards);
    void RefreshButtonsAndTexts();
    void OnShowStarted();
    void OnHideStarted();
    void OnHideFinished();
    void RemoveHandlers();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _analytics;
    platform::Ref<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _buyButton;
    platform::Ref<platform::GameObject> _disabledButton;
    platform::Ref<Store::UILocalizedTimerWidget> _refillTimer;
    std::vector<platform::Ref<UIIdleEarningNotifierWidget>> _notifiers;
    platform::Ref<platform::Text> _hoursText;
    platform::Ref<platform::Text> _remainingText;
    platform::Ref<UIIdleEarningRewardFactory> _rewardFactory;
    platform::Ref<platform::GameObject> _rewardsGrid;
    platform::Ref<platform::GameObject> _refillGroup;

    IdleEarningRewardsService* _rewards = nullptr;
    IdleEarningFreeInstantRewardCounterService* _freeCounter = nullptr;
    FreeInstantRewardResetService* _reset = nullptr;
    std::vector<UIIdleEarningRewardItem*> _items;
    std::function<void()> _hidden;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _requested = 0;
    platform::SubscriptionId _preparation = 0;
    platform::SubscriptionId _issued = 0;
    platform::SubscriptionId _stockChanged = 0;
};

}  // namespace brevok::IdleEarning
