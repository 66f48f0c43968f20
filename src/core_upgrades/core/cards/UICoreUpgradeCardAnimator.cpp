#include "core_upgrades/core/cards/UICoreUpgradeCardAnimator.h"

#include <exception>
#include <utility>

#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"
#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::CoreUpgrades {
namespace {

using FeedbackRefs = std::vector<platform::Ref<Menu::BaseUIButtonFeedback>>;

platform::Task<> Finished() {
    co_return;
}

// Ends when the tween stops playing (completed, or paused by a newer bounce); a cancel completes it
// at once and ends the wait. Only the handle is used, so the wait outlives the animator safely.
platform::Task<> WaitForTween(platform::Sequence tween, platform::CancellationToken token) {
    const platform::CancellationRegistration complete =
        token.Register([tween]() mutable { tween.Complete(); });
    try {
        // The predicate only refers to the handle: under g++ 12 a capture with a destructor in a
        // co_await operand was released twice.
        co_await platform::WaitUntil([&tween] { return !tween.IsPlaying(); }, token);
    } catch (const platform::OperationCanceledError&) {
    }
}

// The feedbacks are copied refs: the unlock must not reach into an animator destroyed meanwhile.
platform::Task<> PlayAndUnlock(platform::Task<> animation, FeedbackRefs feedbacks) {
    try {
        co_await animation;
    } catch (const std::exception&) {
        // The bounce is cosmetic: whatever ended it, the buttons must get their press scale back.
    }
    for (const auto& ref : feedbacks) {
        if (Menu::BaseUIButtonFeedback* feedback = ref.Get()) {
            feedback->UnlockScaleAnimations();
        }
    }
}

}  // namespace

UICoreUpgradeCardAnimator::UICoreUpgradeCardAnimator() = default;
UICoreUpgradeCardAnimator::~UICoreUpgradeCardAnimator() = default;

platform::Task<> UICoreUpgradeCardAnimator::UpdateDataAnimated(const CoreUpgradeData& previousData,
                                                               const CoreUpgradeData& newData) {
    if (previousData.Level == newData.Level) {
        return Finished();
    }
    CancelTokenSource();
    _cts = std::make_unique<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({_destroyed.Token()}));
    platform::Task<> animation = GetAnimationTask(newData.Level, _cts->Token());
    LockButtonFeedbacks();
    return PlayAndUnlock(std::move(animation), _buttonFeedbacks);
}

platform::Task<> UICoreUpgradeCardAnimator::PlayShowAnimation(platform::CancellationToken token) {
    PauseAllTweens();
    // Without its tween (no tween manager, no card rectangle) the card keeps its scale.
    platform::RectTransform* card = _cardTransform.Get();
    if (card != nullptr && _showScaleTween.IsActive()) {
        card->GetTransform().SetLocalScale({0.0f, 0.0f});
    }
    _showScaleTween.Restart();
    return WaitForTween(_showScaleTween, std::move(token));
}

platform::Task<> UICoreUpgradeCardAnimator::PlayUpgradeAnimation(platform::CancellationToken token) {
    PauseAllTweens();
    _upgradeTween.Restart();
    return WaitForTween(_upgradeTween, std::move(token));
}

platform::Task<> UICoreUpgradeCardAnimator::GetAnimationTask(int level, platform::CancellationToken token) {
    return level != 0 ? PlayUpgradeAnimation(std::move(token)) : PlayShowAnimation(std::move(token));
}

void UICoreUpgradeCardAnimator::PauseAllTweens() {
    _showScaleTween.Pause();
    _upgradeTween.Pause();
}

void UICoreUpgradeCardAnimator::Awake() {
    CreateTweens();
}

void UICoreUpgradeCardAnimator::OnDestroy() {
    CancelTokenSource();
    _destroyed.Cancel();
    _showScaleTween.Kill();
    _upgradeTween.Kill();
}

void UICoreUpgradeCardAnimator::CreateTweens() {
    if (_tweens == nullptr || !_cardTransform) {
        return;
    }
    CreateShowTween();
    CreateUpgradeTween();
}

void UICoreUpgradeCardAnimator::CreateShowTween() {
    platform::RectTransform& card = *_cardTransform;
    _showScaleTween = _tweens->NewSequence();
    _showScaleTween.Append(
        platform::UiTween::Scale(*_tweens, card.GetTransform(), {1.0f, 1.0f}, _scaleUpDuration)
            .SetEase(_showAnimationEase));
    _showScaleTween.SetAutoKill(false).SetId(platform::TweenTag(&card));
    _showScaleTween.Pause();
}

void UICoreUpgradeCardAnimator::CreateUpgradeTween() {
    platform::RectTransform& card = *_cardTransform;
    _upgradeTween = _tweens->NewSequence();
    _upgradeTween
        .Append(platform::UiTween::Scale(*_tweens, card.GetTransform(),
                                         {_scaleOutMultiplier, _scaleOutMultiplier}, _stepDuration))
        .Append(platform::UiTween::Scale(*_tweens, card.GetTransform(),
                                         {_scaleInMultiplier, _scaleInMultiplier}, _stepDuration))
        .Append(platform::UiTween::Scale(*_tweens, card.GetTransform(), {1.0f, 1.0f}, _stepDuration));
    _upgradeTween.SetAutoKill(false).SetId(platform::TweenTag(&card));
    _upgradeTween.Pause();
}

void UICoreUpgradeCardAnimator::CancelTokenSource() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
}

void UICoreUpgradeCardAnimator::LockButtonFeedbacks() {
    for (const auto& ref : _buttonFeedbacks) {
        if (Menu::BaseUIButtonFeedback* feedback = ref.Get()) {
            feedback->LockScaleAnimations();
        }
    }
}

}  // namespace brevok::CoreUpgrades
