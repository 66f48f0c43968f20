// The collect buttons of the drone's popup: a free button for a FREE group, the reward-by-ad button
// for an ADS group (one skip currency when the player can spend one, else a rewarded ad). They slide
// up and fade in after the popup has shown; a collect (the free click, or the ad button's success)
// locks both and raises RewardIssuedCompletedEvent; a failed or skipped ad changes nothing.
// Template fields: canvasGroup, buttonsContainer, buttonsStartPositionY, animationDuration,
// freeButtonCanvasGroup, freeButton, freeCollectButtonShowDelay, adButtonCanvasGroup, adButton,
// adsCollectButtonShowDelay.
#pragma once

#include "app/types/ECostType.h"
#include "menu/ui_kit/BaseUIWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class RectTransform;
class TweenManager;
}  // namespace platform
namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusCollectButtonsController final : public UIKit::BaseUIWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    // FREE or ADS; any other value is std::out_of_range naming "rewardType".
    void Setup(app::ECostType rewardType);
    void OnShowStarted() override;
    void OnShowFinished() override;

    platform::Event<> RewardIssuedCompletedEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Complete();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _buttonsContainer;
    float _buttonsStartPositionY = -200.0f;
    float _animationDuration = 0.3f;
    platform::Ref<platform::CanvasGroup> _freeButtonCanvasGroup;
    platform::Ref<platform::Button> _freeButton;
    float _freeCollectButtonShowDelay = 0.2f;
    platform::Ref<platform::CanvasGroup> _adButtonCanvasGroup;
    platform::Ref<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _adButton;
    float _adsCollectButtonShowDelay = 0.2f;

    platform::TweenManager* _tweens = nullptr;
    app::ECostType _rewardType = app::ECostType::FREE;
    platform::SubscriptionId _freeClicked = 0;
    platform::SubscriptionId _adIssued = 0;
    bool _completed = false;
};

}  // namespace brevok::RoamingBonus::UI
