/*
 * Times the win animation and the confetti around it. OnShowStarted puts the animator in its
 * starting look and launches PlayAfterDelay, which plays the animation once the finish delay is
 * over. The animator then raises RibbonShown, and the subscription made in Construct answers with
 * the confetti. Hiding, destroying or showing again cancels _run and with it a pending start.
 */
#include "menu/result/win/UIAnimationWinScreenWidget.h"

#include "battle/levels/LevelsConfigsProvider.h"
#include "menu/result/IWinScreenController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Menu {

void UIAnimationWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAnimationWinScreenWidget>(registry, "UIAnimationWinScreenWidget");
}

void UIAnimationWinScreenWidget::Construct(Gameplays::LevelsConfigsProvider& levels,
                                           platform::TweenManager& tweens) {
    _levels = &levels;
    _tweens = &tweens;
    // The provider has to be reachable at this point: the subscription is made only here, and
    // without it no ribbon event starts the confetti.
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        _ribbonShown = animator->RibbonShown.Subscribe([this] { PlayConfetti(); });
    }
}

void UIAnimationWinScreenWidget::OnDestroy() {
    _run.Cancel();
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->RibbonShown.Unsubscribe(_ribbonShown);
    }
}

void UIAnimationWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    _run.Cancel();
    _run = platform::CancellationTokenSource();
    // Landed pieces stay on the layer, so those of the last burst have to be removed before a new
    // show.
    _confetti.Hide();
    // The same value goes to PrepareToPlay and, after the wait, to Play, so the prepared look and
    // the animation agree on whether there is an offer.
    const bool simple = !controller.ShowMultiplyContainer();
    // Until the animation plays, the parts would keep the template's or the last show's look, so a
    // level without the offer would show it for the whole finish delay.
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->PrepareToPlay(simple);
    }
    PlayAfterDelay(simple, _run.Token()).Forget();
}

void UIAnimationWinScreenWidget::OnHideStarted() {
    _run.Cancel();
}

platform::Task<void> UIAnimationWinScreenWidget::PlayAfterDelay(bool simple,
                                                                platform::CancellationToken token) {
    try {
        const float delay = _levels != nullptr ? _levels->LevelFinishDelay() : 0.0f;
        co_await platform::Delay(delay, platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // Searched for again after the wait instead of holding a raw pointer across it.
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->Play(simple);
    }
}

void UIAnimationWinScreenWidget::PlayConfetti() {
    if (_tweens == nullptr) {
        return;
    }
    platform::GameObject* layer = GetGameObject().Find("confetti");
    _confetti.Play(*_tweens, layer != nullptr ? *layer : GetGameObject(), ConfettiPieces);
}

}  // namespace brevok::Menu
