// The parts of the PvP win screen.
// UIPvpWinRewardsWidget writes the soft and star amounts: counted from -> to by its text
// animation when it has one, else written at once with its format ("+{0} <sprite=0>"); with
// neither it shows nothing. Fields: rewardSoftText, rewardSoftTextAnimation, rewardSoftTextFormat,
// rewardStarsText, rewardStarsTextAnimation, rewardStarsTextFormat.
// UIBasePvpWinResultWidget is one way to end the screen: it raises ClaimRequested; the plain
// widget (UIPvpWinResultWidget: claimButton, claimButtonContainer) has one claim button; the
// multiplier widget (UIPvpWinResultWithMultiplierWidget) offers the arrow, paid by a rewarded ad or
// a Skipit (acceptByAdsAndSkipits with its container), and a no-thanks button that becomes a
// continue button once a multiplier was taken (noThanksButton, noThanksButtonContainer,
// continueButton, continueButtonContainer, pvpWinMultiplierWidget). It is offered only while
// rewarded ads are enabled.
#pragma once

#include <string>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
class TweenManager;
}  // namespace platform
namespace brevok::UIKit {
class TextDigitUIElementAnimation;
}
namespace brevok::Menu {
class IMenuRewardedAds;
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}  // namespace brevok::Menu

namespace brevok::Pvp::UI {

class UIPvpWinMultiplierWidget;

class UIPvpWinRewardsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void SetRewardSoft(int from, int to);
    void SetRewardStars(int from, int to);

private:
    static void SetReward(platform::Text* text, UIKit::TextDigitUIElementAnimation* animation,
                          const std::string& format, int from, int to);

    platform::Ref<platform::Text> _rewardSoftText;
    platform::Ref<UIKit::TextDigitUIElementAnimation> _rewardSoftTextAnimation;
    std::string _rewardSoftTextFormat = "+{0} <sprite=0>";
    platform::Ref<platform::Text> _rewardStarsText;
    platform::Ref<UIKit::TextDigitUIElementAnimation> _rewardStarsTextAnimation;
    std::string _rewardStarsTextFormat = "+{0} <sprite=0>";
};

class UIBasePvpWinResultWidget : public platform::Component {
public:
    [[nodiscard]] UIPvpWinRewardsWidget* RewardsWidget() const { return _rewardsWidget.Get(); }
    [[nodiscard]] virtual bool IsAvailable() const { return true; }
    [[nodiscard]] virtual bool IsMultiplierApplied() const { return false; }
    [[nodiscard]] virtual int CurrentRewardMultiplier() const { return 1; }
    virtual void SetupForShow() = 0;
    virtual void SetButtonsActiveState(bool isActive) = 0;

    void SetRewardSoft(int from, int to);
    void SetRewardStars(int from, int to);
    void RaiseClaimRequested() { ClaimRequested.Invoke(); }

    // Scale from 0 (when resetScale) to 1 in 0.25 s, quadratic ease-out, after activating it.
    static void ShowAnimatedPanel(platform::TweenManager* tweens, platform::GameObject* container,
                                  bool resetScale);
    // Deactivated on the next frame, if it still exists.
    static void HideAnimatedPanel(platform::TweenManager* tweens, platform::GameObject* container);

    platform::Event<> ClaimRequested;

protected:
    platform::Ref<UIPvpWinRewardsWidget> _rewardsWidget;
    platform::TweenManager* _tweens = nullptr;
};

class UIPvpWinResultWidget final : public UIBasePvpWinResultWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }
    void SetupForShow() override;
    void SetButtonsActiveState(bool isActive) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::GameObject> _claimButtonContainer;
    platform::SubscriptionId _clicked = 0;
};

class UIPvpWinResultWithMultiplierWidget final : public UIBasePvpWinResultWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Menu::IMenuRewardedAds& ads, platform::TweenManager& tweens);

    [[nodiscard]] bool IsAvailable() const override;
    [[nodiscard]] bool IsMultiplierApplied() const override { return _isMultiplierApplied; }
    [[nodiscard]] int CurrentRewardMultiplier() const override { return _currentRewardMultiplier; }
    void SetupForShow() override;
    void SetButtonsActiveState(bool isActive) override;
    void ShowContinueAfterMultiply();

    // Raised once an ad or a Skipit paid for the multiplier.
    platform::Event<app::ECostType, int> MultiplicationRequested;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPreparationStarted();
    void OnRewardIssued(bool success);
    void OnRewardRequested(app::ECostType costType, int cost);

    platform::Ref<platform::Button> _noThanksButton;
    platform::Ref<platform::GameObject> _noThanksButtonContainer;
    platform::Ref<platform::Button> _continueButton;
    platform::Ref<platform::GameObject> _continueButtonContainer;
    platform::Ref<Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _acceptByAdsAndSkipits;
    platform::Ref<platform::GameObject> _acceptByAdsButtonContainer;
    platform::Ref<UIPvpWinMultiplierWidget> _pvpWinMultiplierWidget;
    Menu::IMenuRewardedAds* _adsRewardsService = nullptr;
    int _currentRewardMultiplier = 1;
    bool _isMultiplierApplied = false;
    platform::SubscriptionId _noThanksClicked = 0;
    platform::SubscriptionId _continueClicked = 0;
    platform::SubscriptionId _preparation = 0;
    platform::SubscriptionId _issued = 0;
    platform::SubscriptionId _requested = 0;
};

}  // namespace brevok::Pvp::UI
