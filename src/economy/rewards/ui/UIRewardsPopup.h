// The popup that presents a batch of granted rewards: it opens, optionally opens a gift box, then
// reveals one card after the other (fragment cards first), keeping the revealed card centred, with
// a sound, confetti and a vibration at the start; the speed-up button makes the reveal faster with
// every tap. After the last card it offers to double the rewards (when the show asks for it) and
// then shows its close button; until then, and while the double offer is being paid for, neither
// the back button nor the close button closes it. When it starts to hide it calls the show's
// callback once; when it has hidden, every currency it showed is refreshed (a non-silent earn of 0)
// so the counters held back by the flying coins count up, and its cards go back to their pool. It never
// grants anything. Parts, found under the popup: a Popup and a UIHideByBackButton on the same object, one
// UIRewardFactory, UIRewardsScrollView, UIRewardsSourceWidget, UIDoubleRewardsWidget and UIInfoRewardsWidget
// each, "panel/speed_up" (button), "panel/close" (a View holding the close button), "confetti". Field
// "delayBetweenRewardsShowing" (seconds).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardsConfigs.h"
#include "economy/rewards/RewardsViewData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace brevok::Menu {
class UIHideByBackButton;
}
namespace Dravik::Vibrations {
class VibrationsController;
}
namespace Quenby::Currencies {
class CurrencyManager;
}
namespace platform {
class Button;
class GameObject;
class Popup;
class View;
}  // namespace platform

namespace project::Rewards {

class BaseUIRewardEntity;
class UIDoubleRewardsWidget;
class UIInfoRewardsWidget;
class UIRewardFactory;
class UIRewardsScrollView;
class UIRewardsSourceWidget;

class UIRewardsPopup : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIRewardsPopup";
    static constexpr float DEFAULT_ANIMATION_SPEED = 1.0f;
    static constexpr const char* OPEN_SOUND = "lootbox";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Dravik::Vibrations::VibrationsController& vibrations,
                   Quenby::Currencies::CurrencyManager& currencies, RewardsConfigs& configs);

    // Opens the popup with cards for the rewards; hideStarted (may be empty) runs once when it starts
    // to hide. With no reward that has a card it hides at once (hideStarted still runs).
    void Show(std::span<const RewardEntityData> rewards, const GiftBoxData& giftBox,
              const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
              std::function<void()> hideStarted);
    void Show(const RewardEntityData& reward, const GiftBoxData& giftBox,
              const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
              std::function<void()> hideStarted);

    // The cards in reveal order.
    [[nodiscard]] const std::vector<BaseUIRewardEntity*>& Cards() const { return _cards; }
    [[nodiscard]] float AnimationSpeed() const { return _animationSpeed; }
    [[nodiscard]] int SpeedUpTapsCount() const { return _speedUpTapsCount; }
    [[nodiscard]] bool IsRevealing() const { return _isRevealing; }
    // What is left of the current wait between cards (0 when not waiting).
    [[nodiscard]] float RemainingDelay() const { return _remainingDelay; }
    [[nodiscard]] UIRewardFactory* Factory() const { return _factory.Get(); }
    [[nodiscard]] UIRewardsScrollView* ScrollView() const { return _scrollView.Get(); }
    [[nodiscard]] UIDoubleRewardsWidget* DoubleRewardsWidget() const { return _doubleRewardsWidget.Get(); }
    [[nodiscard]] platform::View* CloseButtonContainer() const { return _closeButtonContainer.Get(); }
    [[nodiscard]] platform::Button* SpeedUpButton() const { return _speedUpButton.Get(); }
    [[nodiscard]] platform::Popup* Container() const { return _uiContainer.Get(); }

protected:
    void OnDestroy() override;

private:
    void Clear();
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void OnHideFinished();
    void OnSpeedUpClicked();
    void ShowRewards();
    void SetAnimationSpeed(float speed);
    void SetSpeedUpVisible(bool visible);
    void UpdateCloseAvailability();
    platform::Routine ShowRewardsRoutine();
    platform::Routine ScaledDelay(float delay);

    platform::Ref<platform::Popup> _uiContainer;
    platform::Ref<UIDoubleRewardsWidget> _doubleRewardsWidget;
    platform::Ref<UIRewardsSourceWidget> _rewardsSourceWidget;
    platform::Ref<UIRewardFactory> _factory;
    float _delayBetweenRewardsShowing = 0.35f;
    platform::Ref<UIRewardsScrollView> _scrollView;
    platform::Ref<platform::Button> _speedUpButton;
    platform::Ref<platform::View> _closeButtonContainer;
    platform::Ref<brevok::Menu::UIHideByBackButton> _hideByBackButton;
    platform::Ref<platform::GameObject> _confetti;
    platform::Ref<UIInfoRewardsWidget> _infoRewardsWidget;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
    Quenby::Currencies::CurrencyManager* _currencyManager = nullptr;
    RewardsPopupSpeedUpConfigs _speedUpConfigs;
    std::vector<BaseUIRewardEntity*> _cards;
    std::function<void()> _hideStartedCallback;
    platform::RoutineHandle _revealRoutine;
    bool _isRevealing = false;
    int _speedUpTapsCount = 0;
    float _animationSpeed = DEFAULT_ANIMATION_SPEED;
    float _remainingDelay = 0.0f;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _speedUpClicked = 0;
    platform::SubscriptionId _payingChanged = 0;
};

}  // namespace project::Rewards
