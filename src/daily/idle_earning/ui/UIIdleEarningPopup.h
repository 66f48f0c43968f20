// The idle earning popup ("UIIdleEarningPopup"): what has accrued, the live idle time, its cap,
// the hourly rates and the claim button, or, while no claim is possible, the disabled button, the
// no-rewards note and the time until a claim is. The instant button asks for the instant popup.
// Fields: rateItems, maxIdleTime, counter, claimTimer, idleNotifiers, instantNotifiers,
// claimButton, instantButton, disabledButton, noRewardsGroup, rewardsGrid, rewardFactory.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Popup;
}  // namespace platform
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}

namespace brevok::IdleEarning {

class IdleEarningFreeInstantRewardCounterService;
class IdleEarningRateItemsWidget;
class IdleEarningRewardsService;
class UIIdleEarningNotifierWidget;
class UIIdleEarningRewardFactory;
class UIIdleEarningRewardItem;
class UIIdleTimeCounterWidget;
class UIMaxIdleTimeWidget;

class UIIdleEarningPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIIdleEarningPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IdleEarningRewardsService& rewards, IdleEarningFreeInstantRewardCounterService& counter);

    void Show(const std::vector<project::Rewards::RewardEntityData>& rewards, std::string placement,
              std::function<void()> shown, std::function<void()> hidden);
    void UpdatePopup(const std::vector<project::Rewards::RewardEntityData>& rewards);
    void SetupAnalyticsData(const std::string& placement);
    void ShowPopup();

    platform::Event<> InstantEarningPopupRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(const std::vector<project::Rewards::RewardEntityData>& rewards);
    void OnShowStarted();
    void OnHideStarted();
    void OnHideFinished();
    void RemoveButtonHandlers();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _analytics;
    platform::Ref<IdleEarningRateItemsWidget> _rateItems;
    platform::Ref<UIMaxIdleTimeWidget> _maxIdleTime;
    platform::Ref<UIIdleTimeCounterWidget> _counter;
    platform::Ref<Store::UILocalizedTimerWidget> _claimTimer;
    std::vector<platform::Ref<UIIdleEarningNotifierWidget>> _idleNotifiers;
    std::vector<platform::Ref<UIIdleEarningNotifierWidget>> _instantNotifiers;
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::Button> _instantButton;
    platform::Ref<platform::GameObject> _disabledButton;
    platform::Ref<platform::CanvasGroup> _noRewardsGroup;
    platform::Ref<platform::GameObject> _rewardsGrid;
    platform::Ref<UIIdleEarningRewardFactory> _rewardFactory;

    IdleEarningRewardsService* _rewards = nullptr;
    IdleEarningFreeInstantRewardCounterService* _freeCounter = nullptr;
    std::vector<UIIdleEarningRewardItem*> _items;
    std::function<void()> _hidden;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _claimClicked = 0;
    platform::SubscriptionId _instantClicked = 0;
};

}  // namespace brevok::IdleEarning
