/*
 * Keeps the continue button hidden until the animator raises ReadyToShowContinueButton, then fades
 * it in and announces that the screen may close. Two separate gates decide whether a press gets
 * through: the canvas group, opened when the fade completes, and the button itself, which the
 * reward and continue events switch. OnShowStarted resets both, and _sequence holds the current
 * delay and fade so that they can be stopped.
 */
#include "menu/result/win/UIContinueButtonWinScreenWidget.h"

#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Menu {

void UIContinueButtonWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIContinueButtonWinScreenWidget>(registry, "UIContinueButtonWinScreenWidget")
        .Field("targetAlpha", &UIContinueButtonWinScreenWidget::_targetAlpha)
        .Field("duration", &UIContinueButtonWinScreenWidget::_duration);
}

void UIContinueButtonWinScreenWidget::Construct(Gameplays::EndGameEventDispatcher& endGame,
                                                Gameplays::LevelsConfigsProvider& levels,
                                                platform::TweenManager& tweens) {
    _endGame = &endGame;
    _levels = &levels;
    _tweens = &tweens;
    platform::GameObject& root = GetGameObject();
    platform::CanvasGroup* group = root.GetComponent<platform::CanvasGroup>();
    // A group is added when the object has none, so that the fade has something to work on.
    _canvasGroup = platform::Ref<platform::CanvasGroup>(
        group != nullptr ? group : &root.AddComponent<platform::CanvasGroup>());
    _button = platform::Ref<platform::Button>(platform::FindPart<platform::Button>(root, "button"));
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        _ready = animator->ReadyToShowContinueButton.Subscribe([this](bool isSimple) {
            // The keys cross the events: the simple show waits the delay without "simple".
            const float delay = _levels == nullptr ? 0.0f
                                : isSimple         ? _levels->ShowLevelWinContinueDelay()
                                                   : _levels->ShowLevelWinSimpleContinueDelay();
            ShowContinueButton(delay);
        });
    }
    // Hides the button right away: an OnEnable that ran before _canvasGroup was set would have
    // changed nothing.
    OnEnable();
}

void UIContinueButtonWinScreenWidget::OnEnable() {
    ChangeCanvasGroupAlpha(0.0f);
    ChangeCanvasGroupInteractableState(false);
}

void UIContinueButtonWinScreenWidget::OnDestroy() {
    // The completion callback captures this, so the sequence must not outlive the widget.
    _sequence.Kill();
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->ReadyToShowContinueButton.Unsubscribe(_ready);
    }
}

void UIContinueButtonWinScreenWidget::OnShowStarted(IWinScreenController& /*controller*/) {
    // Stopped before the reset; otherwise a fade from the previous show could still finish and
    // open the group too early.
    _sequence.Kill();
    ChangeCanvasGroupAlpha(0.0f);
    ChangeCanvasGroupInteractableState(false);
    ChangeButtonInteractableState(true);
}

void UIContinueButtonWinScreenWidget::ChangeCanvasGroupAlpha(float alpha) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

// Both settings move together, so a hidden button neither takes presses nor catches pointers meant
// for what lies beneath it.
void UIContinueButtonWinScreenWidget::ChangeCanvasGroupInteractableState(bool interactable) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }
}

// Acts on the button alone, so a reward issued before the fade is over does not open the canvas
// group.
void UIContinueButtonWinScreenWidget::ChangeButtonInteractableState(bool isActive) {
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(isActive);
    }
}

// Waits, fades and only then opens the group. With a delay of 1.5 s and the default duration of
// 0.2 s, presses are taken 1.7 s after the call, at the default alpha of 0.5.
void UIContinueButtonWinScreenWidget::ShowContinueButton(float delay) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (_tweens == nullptr || group == nullptr) {
        return;
    }
    // A repeated call starts the wait over instead of running two fades on the same group.
    _sequence.Kill();
    _sequence = _tweens->NewSequence();
    _sequence.AppendInterval(delay);
    _sequence.Append(platform::UiTween::Fade(*_tweens, *group, _targetAlpha, _duration));
    _sequence.OnComplete([this] {
        ChangeCanvasGroupInteractableState(true);
        SendEndGameEvent();
    });
    _sequence.SetTarget(this);
}

void UIContinueButtonWinScreenWidget::SendEndGameEvent() {
    if (_endGame != nullptr) {
        _endGame->RaiseEndGameScreenReadyToClose();
    }
}

}  // namespace brevok::Menu
