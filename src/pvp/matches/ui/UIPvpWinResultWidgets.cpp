/*
 * Drives the reward counters, buttons and animated panels of the two ways to end the win screen.
 * Both result widgets pass button clicks on as ClaimRequested and share the panel and reward
 * helpers of their base. In the multiplier widget, the start of reward preparation locks the
 * buttons and freezes the arrow, a failure restarts both, and a reward request hides the offer and
 * raises MultiplicationRequested. The listener of that event is expected to call
 * ShowContinueAfterMultiply, which brings up the continue button. SetupForShow must run before
 * each show, since it resets the state left by the previous one.
 */
#include "pvp/matches/ui/UIPvpWinResultWidgets.h"

#include <fmt/format.h>

#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/TextDigitUIElementAnimation.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "pvp/matches/ui/UIPvpWinMultiplierWidget.h"

namespace brevok::Pvp::UI {

void UIPvpWinRewardsWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPvpWinRewardsWidget>("UIPvpWinRewardsWidget")
        .Field("rewardSoftText", &UIPvpWinRewardsWidget::_rewardSoftText)
        .Field("rewardSoftTextAnimation", &UIPvpWinRewardsWidget::_rewardSoftTextAnimation)
        .Field("rewardSoftTextFormat", &UIPvpWinRewardsWidget::_rewardSoftTextFormat)
        .Field("rewardStarsText", &UIPvpWinRewardsWidget::_rewardStarsText)
        .Field("rewardStarsTextAnimation", &UIPvpWinRewardsWidget::_rewardStarsTextAnimation)
        .Field("rewardStarsTextFormat", &UIPvpWinRewardsWidget::_rewardStarsTextFormat);
}

// The animation takes precedence: when there is one, neither the text nor the format is used here.
// In the text case from is ignored, and a to of 50 with the default format gives "+50 <sprite=0>".
void UIPvpWinRewardsWidget::SetReward(platform::Text* text, UIKit::TextDigitUIElementAnimation* animation,
                                      const std::string& format, int from, int to) {
    if (animation != nullptr) {
        animation->SetFrom(from);
        animation->SetTo(to);
        animation->Run({});
    } else if (text != nullptr) {
        // The format is a registered field rather than a compile-time constant, so fmt needs the
        // runtime wrapper; a malformed format throws when it is used.
        text->SetText(fmt::format(fmt::runtime(format), to));
    }
}

void UIPvpWinRewardsWidget::SetRewardSoft(int from, int to) {
    SetReward(_rewardSoftText.Get(), _rewardSoftTextAnimation.Get(), _rewardSoftTextFormat, from, to);
}

void UIPvpWinRewardsWidget::SetRewardStars(int from, int to) {
    SetReward(_rewardStarsText.Get(), _rewardStarsTextAnimation.Get(), _rewardStarsTextFormat, from, to);
}

void UIBasePvpWinResultWidget::SetRewardSoft(int from, int to) {
    if (UIPvpWinRewardsWidget* rewards = RewardsWidget()) {
        rewards->SetRewardSoft(from, to);
    }
}

void UIBasePvpWinResultWidget::SetRewardStars(int from, int to) {
    if (UIPvpWinRewardsWidget* rewards = RewardsWidget()) {
        rewards->SetRewardStars(from, to);
    }
}

// Works without a tween manager too: the panel then goes straight to full scale. With resetScale
// false, the tween grows from whatever scale the panel has at that moment.
void UIBasePvpWinResultWidget::ShowAnimatedPanel(platform::TweenManager* tweens,
                                                 platform::GameObject* container, bool resetScale) {
    if (container == nullptr) {
        return;
    }
    platform::Transform& transform = container->GetTransform();
    if (tweens != nullptr) {
        // A scale tween left from an earlier show would otherwise keep writing the same scale as
        // the new one. The transform's address is the key under which it is killed.
        tweens->Kill(&transform);
    }
    if (resetScale) {
        // Zeroed before activation, so the panel does not appear at its old size before the tween
        // starts.
        transform.SetLocalScale({0.0f, 0.0f});
    }
    container->SetActive(true);
    if (tweens != nullptr) {
        platform::UiTween::Scale(*tweens, transform, {1.0f, 1.0f}, 0.25f).SetEase(platform::Ease::OutQuad);
    } else {
        transform.SetLocalScale({1.0f, 1.0f});
    }
}

// Stops the panel's running tweens at once but leaves its scale as it is; the next show with
// resetScale starts again from 0. The posted deactivation is not cancelled by a later
// ShowAnimatedPanel on the same container, so the two should not be paired in that order within a
// frame.
void UIBasePvpWinResultWidget::HideAnimatedPanel(platform::TweenManager* tweens,
                                                 platform::GameObject* container) {
    if (container == nullptr) {
        return;
    }
    if (tweens != nullptr) {
        tweens->Kill(&container->GetTransform());
    }
    // The callback outlives this call, so it holds a Ref and looks the panel up again instead of
    // keeping a raw pointer that may dangle by then.
    platform::Ref<platform::GameObject> panel(container);
    container->GetScene().Manager().Loop().Post(platform::FramePhase::Update, [panel] {
        if (platform::GameObject* object = panel.Get()) {
            object->SetActive(false);
        }
    });
}

void UIPvpWinResultWidget::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpWinResultWidget>(registry, "UIPvpWinResultWidget")
        .Field("rewardsWidget", &UIPvpWinResultWidget::_rewardsWidget)
        .Field("claimButton", &UIPvpWinResultWidget::_claimButton)
        .Field("claimButtonContainer", &UIPvpWinResultWidget::_claimButtonContainer);
}

void UIPvpWinResultWidget::Start() {
    if (platform::Button* button = _claimButton.Get()) {
        _clicked = button->Clicked.Subscribe([this] { RaiseClaimRequested(); });
    }
}

// The handler captures this, so it must be removed before the widget goes away; the button may
// already be gone, hence the lookup through the Ref.
void UIPvpWinResultWidget::OnDestroy() {
    if (platform::Button* button = _claimButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Re-enables the button because the previous claim or hide left it non-interactable, then scales
// its container in from 0.
void UIPvpWinResultWidget::SetupForShow() {
    if (platform::Button* button = _claimButton.Get()) {
        button->SetInteractable(true);
    }
    ShowAnimatedPanel(_tweens, _claimButtonContainer.Get(), true);
}

void UIPvpWinResultWidget::SetButtonsActiveState(bool isActive) {
    if (platform::Button* button = _claimButton.Get()) {
        button->SetInteractable(isActive);
    }
}

void UIPvpWinResultWithMultiplierWidget::Register(platform::ComponentRegistry& registry,
                                                  platform::di::ComponentInjectors& injectors) {
    using Self = UIPvpWinResultWithMultiplierWidget;
    injectors.Register<Self>(registry, "UIPvpWinResultWithMultiplierWidget")
        .Field("rewardsWidget", &Self::_rewardsWidget)
        .Field("noThanksButton", &Self::_noThanksButton)
        .Field("noThanksButtonContainer", &Self::_noThanksButtonContainer)
        .Field("continueButton", &Self::_continueButton)
        .Field("continueButtonContainer", &Self::_continueButtonContainer)
        .Field("acceptByAdsAndSkipits", &Self::_acceptByAdsAndSkipits)
        .Field("acceptByAdsButtonContainer", &Self::_acceptByAdsButtonContainer)
        .Field("pvpWinMultiplierWidget", &Self::_pvpWinMultiplierWidget);
}

void UIPvpWinResultWithMultiplierWidget::Construct(Menu::IMenuRewardedAds& ads,
                                                   platform::TweenManager& tweens) {
    _adsRewardsService = &ads;
    _tweens = &tweens;
}

// False until Construct has supplied the ads service, and asked anew on each call, so the answer
// can change between one show and the next.
bool UIPvpWinResultWithMultiplierWidget::IsAvailable() const {
    return _adsRewardsService != nullptr && _adsRewardsService->IsEnabled();
}

// No-thanks and continue raise the same event: whoever handles the claim tells them apart through
// IsMultiplierApplied, not by the button.
void UIPvpWinResultWithMultiplierWidget::Start() {
    if (platform::Button* button = _noThanksButton.Get()) {
        _noThanksClicked = button->Clicked.Subscribe([this] { RaiseClaimRequested(); });
    }
    if (platform::Button* button = _continueButton.Get()) {
        _continueClicked = button->Clicked.Subscribe([this] { RaiseClaimRequested(); });
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* accept = _acceptByAdsAndSkipits.Get()) {
        _preparation = accept->RewardPreparationStarted.Subscribe([this] { OnPreparationStarted(); });
        _issued = accept->RewardIssued.Subscribe([this](bool success) { OnRewardIssued(success); });
        _requested = accept->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { OnRewardRequested(costType, cost); });
    }
}

// Each subscription id goes back to the event that issued it, since all these handlers capture
// this.
void UIPvpWinResultWithMultiplierWidget::OnDestroy() {
    if (platform::Button* button = _noThanksButton.Get()) {
        button->Clicked.Unsubscribe(_noThanksClicked);
    }
    if (platform::Button* button = _continueButton.Get()) {
        button->Clicked.Unsubscribe(_continueClicked);
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* accept = _acceptByAdsAndSkipits.Get()) {
        accept->RewardPreparationStarted.Unsubscribe(_preparation);
        accept->RewardIssued.Unsubscribe(_issued);
        accept->RewardRequested.Unsubscribe(_requested);
    }
}

// Clears the outcome of the previous show first, so that a claim without a new multiplier reports
// none. The continue container is switched off directly, without an animation, because it only
// belongs to the state after a multiplication.
void UIPvpWinResultWithMultiplierWidget::SetupForShow() {
    _isMultiplierApplied = false;
    _currentRewardMultiplier = 1;
    SetButtonsActiveState(true);
    if (platform::GameObject* container = _continueButtonContainer.Get()) {
        container->SetActive(false);
    }
    ShowAnimatedPanel(_tweens, _acceptByAdsButtonContainer.Get(), true);
    ShowAnimatedPanel(_tweens, _noThanksButtonContainer.Get(), true);
    if (UIPvpWinMultiplierWidget* arrow = _pvpWinMultiplierWidget.Get()) {
        // The arrow's object is activated before the sweep starts, because its OnDisable clears
        // the running flag and an inactive arrow would not be updated.
        arrow->GetGameObject().SetActive(true);
        arrow->PlayGame();
    }
}

// Covers both exits and the accept button together, including the continue button while its
// container is hidden. A caller that wants only one of them usable has to set that one afterwards,
// as ShowContinueAfterMultiply does.
void UIPvpWinResultWithMultiplierWidget::SetButtonsActiveState(bool isActive) {
    for (platform::Button* button : {_noThanksButton.Get(), _continueButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(isActive);
        }
    }
    if (Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* accept = _acceptByAdsAndSkipits.Get()) {
        accept->ChangeState(isActive);
    }
}

void UIPvpWinResultWithMultiplierWidget::OnPreparationStarted() {
    // Locked before the arrow stops, so that the player cannot claim through no-thanks while the
    // reward is being prepared.
    SetButtonsActiveState(false);
    if (UIPvpWinMultiplierWidget* arrow = _pvpWinMultiplierWidget.Get()) {
        // Writes the multiplier through the reference. Without an arrow widget the value stays at
        // the 1 set by SetupForShow, and the reward would be multiplied by 1.
        arrow->StopAnimationAndKeepMult(_currentRewardMultiplier);
    }
}

// Success needs nothing here, as OnRewardRequested does the follow-up. On failure
// _currentRewardMultiplier keeps the value of the stopped arrow, but _isMultiplierApplied is still
// false and the next stop overwrites it.
void UIPvpWinResultWithMultiplierWidget::OnRewardIssued(bool success) {
    if (success) {
        return;
    }
    // A failed or cancelled ad: the arrow starts over and nothing is multiplied.
    if (UIPvpWinMultiplierWidget* arrow = _pvpWinMultiplierWidget.Get()) {
        arrow->ResumeGame();
    }
    SetButtonsActiveState(true);
}

void UIPvpWinResultWithMultiplierWidget::OnRewardRequested(app::ECostType costType, int cost) {
    SetButtonsActiveState(false);
    HideAnimatedPanel(_tweens, _acceptByAdsButtonContainer.Get());
    HideAnimatedPanel(_tweens, _noThanksButtonContainer.Get());
    // Raised last, after the offer is put away, because the handler may show the continue button
    // from inside this call. The multiplier kept by OnPreparationStarted is still readable through
    // CurrentRewardMultiplier.
    MultiplicationRequested.Invoke(costType, cost);
}

void UIPvpWinResultWithMultiplierWidget::ShowContinueAfterMultiply() {
    HideAnimatedPanel(_tweens, _noThanksButtonContainer.Get());
    if (platform::Button* button = _continueButton.Get()) {
        // OnRewardRequested has disabled this button along with the others, so it has to be
        // enabled again on its own; no-thanks and accept stay locked.
        button->SetInteractable(true);
    }
    ShowAnimatedPanel(_tweens, _continueButtonContainer.Get(), true);
    // From here on the claim and the reward report count as multiplied. SetupForShow clears the
    // flag.
    _isMultiplierApplied = true;
}

}  // namespace brevok::Pvp::UI
