// Ties one owner's ability indicator to the ability timers: ready (full fill, coloured icon),
// active (the fill drains over the time left of the duration timer) and cooling down (locked icon,
// the fill grows back until the ability is ready, then the icon bumps). It follows the timers'
// starts, which the owner of the presenter passes in, and plays the indicator's battle cry when
// the owner's ability is requested. Its sequences are tagged with the presenter or the indicator,
// and every new state kills both first. Plain object; it outlives neither the indicator's scene
// nor the services it was given. Main thread only.
#pragma once

#include <functional>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Sequence;
}

namespace brevok::Abilities {
class AbilityCooldownTimer;
class AbilityDurationTimer;
class LeaderAbilityService;
}  // namespace brevok::Abilities

namespace brevok::Abilities::UI {

class UIAbilityIndicatorWidget;

class UIAbilityPresenter final {
public:
    enum class EState { Ready, Active, Cooldown };

    // onReadyStateChanged, may be empty, hears true when the ability becomes ready and false when
    // it stops being ready.
    UIAbilityPresenter(app::PlayerType owner, UIAbilityIndicatorWidget& indicator,
                       AbilityCooldownTimer& cooldownTimer, AbilityDurationTimer& durationTimer,
                       LeaderAbilityService& leaderAbilityService,
                       std::function<void(bool)> onReadyStateChanged);
    ~UIAbilityPresenter();
    UIAbilityPresenter(const UIAbilityPresenter&) = delete;
    UIAbilityPresenter& operator=(const UIAbilityPresenter&) = delete;

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] EState State() const { return _state; }

    // Active while the duration timer runs, else cooling down while the cooldown timer runs, else
    // ready; isAfterShowView adds the small bump a cooldown plays soon after the HUD shows.
    void SetupInitialState(bool isAfterShowView);
    // For its own owner only: the cooldown flow from the timer's progress.
    void OnCooldownTimerStarted(app::PlayerType owner);
    // For its own owner only: the active state for the timer's time left.
    void OnDurationTimerStarted(app::PlayerType owner);
    // Stops the running animations and bumps the ready icon once.
    void PlayBumpAnimation();
    // Unsubscribes and stops its animations; called again (or by the destructor) does nothing.
    void Dispose();

private:
    void SetReadyState();
    void SetActiveState(float duration);
    void SetCooldownState(float timeLeft, float progress, bool isAfterShowView);
    void OnCooldownFinished();
    void StopAnimations();
    // A new sequence tagged with tag on the indicator's tweens; null (and no sequence) without them.
    UIAbilityIndicatorWidget* NewSequence(const void* tag, platform::Sequence& sequence);
    void NotifyReady(bool isReady);

    app::PlayerType _owner;
    platform::Ref<UIAbilityIndicatorWidget> _indicator;
    AbilityCooldownTimer& _cooldownTimer;
    AbilityDurationTimer& _durationTimer;
    LeaderAbilityService& _leaderAbilityService;
    std::function<void(bool)> _onReadyStateChanged;
    EState _state = EState::Ready;
    platform::SubscriptionId _requested = 0;
    bool _disposed = false;
};

}  // namespace brevok::Abilities::UI
