/*
 * Turns timer progress into one of three states and drives a single indicator from it.
 * SetupInitialState and the two timer handlers read the progress and choose a state method, which
 * records the state, tells the listener and plays a sequence if the state has one. The step from
 * cooldown to ready comes back through OnCooldownFinished, a callback given to the indicator, and
 * not from a timer event. Running sequences are found again by their tag, so NewSequence's callers
 * and StopAnimations must agree on the tags.
 */
#include "abilities/leader/ui/UIAbilityPresenter.h"

#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Abilities::UI {

UIAbilityPresenter::UIAbilityPresenter(app::PlayerType owner, UIAbilityIndicatorWidget& indicator,
                                       AbilityCooldownTimer& cooldownTimer,
                                       AbilityDurationTimer& durationTimer,
                                       LeaderAbilityService& leaderAbilityService,
                                       std::function<void(bool)> onReadyStateChanged)
    : _owner(owner),
      _indicator(indicator),
      _cooldownTimer(cooldownTimer),
      _durationTimer(durationTimer),
      _leaderAbilityService(leaderAbilityService),
      _onReadyStateChanged(std::move(onReadyStateChanged)) {
    _requested =
        _leaderAbilityService.AbilityRequested.Subscribe([this](app::PlayerType requester, app::ESkillType) {
            if (requester != _owner) {
                return;
            }
            if (UIAbilityIndicatorWidget* indicator = _indicator.Get()) {
                indicator->PlayBattleCry();
            }
        });
}

UIAbilityPresenter::~UIAbilityPresenter() {
    Dispose();
}

void UIAbilityPresenter::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The handler captures this, so it has to be removed before the presenter goes away.
    _leaderAbilityService.AbilityRequested.Unsubscribe(_requested);
    StopAnimations();
}

void UIAbilityPresenter::SetupInitialState(bool isAfterShowView) {
    TimerProgressModel progress;
    // The duration timer is asked first, so it wins when both run: with a duration TimeLeft of 4
    // and a cooldown also active, the fill drains over 4 and the cooldown is not read at all.
    if (_durationTimer.TryGetTimerProgress(_owner, progress) && progress.IsActive()) {
        SetActiveState(progress.TimeLeft);
    } else if (_cooldownTimer.TryGetTimerProgress(_owner, progress) && progress.IsActive()) {
        SetCooldownState(progress.TimeLeft, progress.Progress, isAfterShowView);
    } else {
        SetReadyState();
    }
}

void UIAbilityPresenter::OnCooldownTimerStarted(app::PlayerType owner) {
    TimerProgressModel progress;
    if (owner != _owner || !_cooldownTimer.TryGetTimerProgress(_owner, progress)) {
        return;
    }
    if (progress.IsActive()) {
        SetCooldownState(progress.TimeLeft, progress.Progress, false);
    } else {
        // SetReadyState does not stop animations itself, so a sequence left from the previous
        // state is killed here before the ready look is set.
        StopAnimations();
        SetReadyState();
    }
}

void UIAbilityPresenter::OnDurationTimerStarted(app::PlayerType owner) {
    TimerProgressModel progress;
    if (owner != _owner || !_durationTimer.TryGetTimerProgress(_owner, progress)) {
        return;
    }
    SetActiveState(progress.TimeLeft);
}

void UIAbilityPresenter::PlayBumpAnimation() {
    StopAnimations();
    platform::Sequence sequence;
    if (UIAbilityIndicatorWidget* indicator = NewSequence(this, sequence)) {
        indicator->PlayBumpAnimation(sequence);
    }
}

void UIAbilityPresenter::SetReadyState() {
    _state = EState::Ready;
    if (UIAbilityIndicatorWidget* indicator = _indicator.Get()) {
        indicator->ToggleImages(true);
    }
    NotifyReady(true);
}

void UIAbilityPresenter::SetActiveState(float duration) {
    StopAnimations();
    _state = EState::Active;
    // Told before the sequence is made, so state and listener change even when there is no
    // indicator to animate. Going from Active to Cooldown sends false twice, so the listener must
    // accept repeats.
    NotifyReady(false);
    platform::Sequence sequence;
    if (UIAbilityIndicatorWidget* indicator = NewSequence(this, sequence)) {
        indicator->PlayReverseCooldownAnimation(sequence, duration);
    }
}

void UIAbilityPresenter::SetCooldownState(float timeLeft, float progress, bool isAfterShowView) {
    StopAnimations();
    _state = EState::Cooldown;
    NotifyReady(false);
    platform::Sequence sequence;
    // This sequence is tagged with the indicator, the others with the presenter. A new tag would
    // also need its own Kill in StopAnimations.
    if (UIAbilityIndicatorWidget* indicator = NewSequence(_indicator.Get(), sequence)) {
        indicator->PlayCooldownAnimation(sequence, timeLeft, progress, isAfterShowView,
                                         [this] { OnCooldownFinished(); });
    }
}

void UIAbilityPresenter::OnCooldownFinished() {
    // Ready comes first, so the images and the listener are up to date when the bump starts; the
    // bump itself leaves _state alone.
    SetReadyState();
    PlayBumpAnimation();
}

void UIAbilityPresenter::StopAnimations() {
    // The tween manager is reached through the indicator, so callers must stop animations while
    // the indicator still exists.
    UIAbilityIndicatorWidget* indicator = _indicator.Get();
    platform::TweenManager* tweens = indicator != nullptr ? indicator->Tweens() : nullptr;
    if (tweens == nullptr) {
        return;
    }
    tweens->Kill(indicator);
    tweens->Kill(this);
}

UIAbilityIndicatorWidget* UIAbilityPresenter::NewSequence(const void* tag, platform::Sequence& sequence) {
    UIAbilityIndicatorWidget* indicator = _indicator.Get();
    platform::TweenManager* tweens = indicator != nullptr ? indicator->Tweens() : nullptr;
    if (tweens == nullptr) {
        return nullptr;
    }
    sequence = tweens->NewSequence();
    sequence.SetId(tag);
    return indicator;
}

void UIAbilityPresenter::NotifyReady(bool isReady) {
    if (_onReadyStateChanged) {
        _onReadyStateChanged(isReady);
    }
}

}  // namespace brevok::Abilities::UI
