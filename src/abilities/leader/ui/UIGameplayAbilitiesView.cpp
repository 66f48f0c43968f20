/*
 * Runs the ability button of one player, OWNER: it sets the button up from the current leader
 * skin, lets a presenter animate the button's indicator, and turns clicks into ability requests.
 * Injection and enabling may come in either order, so two flags hold back the first setup until
 * both have happened. Later shows and refreshes repeat the setup with a new presenter. Timer
 * subscriptions end when hiding starts, but the presenter lives until hiding finishes. A click
 * does not change the presenter directly; new states reach it through the timers' starts.
 */
#include "abilities/leader/ui/UIGameplayAbilitiesView.h"

#include <string_view>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/AbilityVisualData.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/ui/UIAbilityButtonWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityPresenter.h"
#include "battle/gameplay/GameplaySoundsController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"
#include "services/analytics/events/AbilitiesAnalytics.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Abilities::UI {
namespace {

constexpr std::string_view LeaderAbilityUseType = "leader_ability_use";

}  // namespace

void UIGameplayAbilitiesView::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGameplayAbilitiesView>(registry, "UIGameplayAbilitiesView")
        .Field("uiView", &UIGameplayAbilitiesView::_uiView)
        .Field("container", &UIGameplayAbilitiesView::_container)
        .Field("abilityButtonWidget", &UIGameplayAbilitiesView::_abilityButtonWidget);
}

UIGameplayAbilitiesView::UIGameplayAbilitiesView() = default;
// The header holds the presenter by pointer, so the destructor is defined where its full type is
// included.
UIGameplayAbilitiesView::~UIGameplayAbilitiesView() = default;

void UIGameplayAbilitiesView::Construct(LeaderAbilityService& leaderAbilityService,
                                        Gameplays::ILevelDuration& levelDuration,
                                        AbilityCooldownTimer& cooldownTimer,
                                        AbilityDurationTimer& durationTimer,
                                        Skills::ISkillsSkinsSource& skins,
                                        Dravik::Vibrations::VibrationsController& vibrations,
                                        Dravik::Analytics::AbilitiesAnalytics& analytics) {
    _leaderAbilityService = &leaderAbilityService;
    _levelDuration = &levelDuration;
    _cooldownTimer = &cooldownTimer;
    _durationTimer = &durationTimer;
    _skins = &skins;
    _vibrations = &vibrations;
    _analytics = &analytics;
    _viewEvents.Bind(*this, _uiView, [this] { OnShowStarted(); }, [this] { OnHideStarted(); },
                     [this] { OnHideFinished(); });
    if (UIAbilityButtonWidget* button = _abilityButtonWidget.Get()) {
        // Lasts from Construct to OnDestroy, unlike the timer subscriptions, which come and go
        // with showing and enabling.
        _clicked = button->AbilityClicked.Subscribe(
            [this](app::ESkillType skillType) { OnAbilityClicked(skillType); });
    }
    // Set after the services are stored, because OnEnable and OnShowStarted take this flag as
    // leave to use them. If the component was enabled earlier, the setup skipped then is done now.
    _isInjected = true;
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIGameplayAbilitiesView::OnEnable() {
    _isEnabled = true;
    // Before injection the service pointers are null, so this just leaves the flag for Construct
    // to find.
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIGameplayAbilitiesView::OnDisable() {
    _isEnabled = false;
    // The timer handlers use the presenter, so they are removed before it is disposed.
    // UnsubscribeTimers returns early when nothing was subscribed, which also covers a component
    // disabled before injection.
    UnsubscribeTimers();
    DisposePresenter();
}

void UIGameplayAbilitiesView::OnDestroy() {
    UnsubscribeTimers();
    DisposePresenter();
    _viewEvents.Unbind();
    if (UIAbilityButtonWidget* button = _abilityButtonWidget.Get()) {
        button->AbilityClicked.Unsubscribe(_clicked);
    }
}

void UIGameplayAbilitiesView::RefreshAbilitiesPanel() {
    // Takes the same path as a show, so it does nothing before injection. Afterwards it reads the
    // skin again, replaces the presenter and makes sure the timers are subscribed.
    OnShowStarted();
}

void UIGameplayAbilitiesView::SetContainerActive(bool active) {
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(active);
    }
}

void UIGameplayAbilitiesView::OnInjectedEnable() {
    SetupAbilitiesPanel(true);
    // Subscribed after the panel has read the timers' progress; the guard inside keeps a later
    // OnShowStarted from adding a second pair of handlers.
    SubscribeTimers();
}

void UIGameplayAbilitiesView::OnShowStarted() {
    if (!_isInjected) {
        return;
    }
    SetupAbilitiesPanel(true);
    SubscribeTimers();
}

void UIGameplayAbilitiesView::OnHideStarted() {
    // The presenter is kept, so an animation already running goes on while the view hides. Timer
    // starts in that time are not passed on; the next setup reads the progress afresh.
    UnsubscribeTimers();
}

void UIGameplayAbilitiesView::OnHideFinished() {
    DisposePresenter();
}

void UIGameplayAbilitiesView::SetupAbilitiesPanel(bool isAfterShowView) {
    // Stored as a member because the timer handlers and the click analytics use it later. They see
    // the skin of the latest setup, even if the source has changed since.
    _currentLeaderSkin = _skins->GetSkinsDataByPlayer(OWNER).LeaderAbility;
    const AbilityConfig* ability = _currentLeaderSkin.Ability;
    UIAbilityButtonWidget* button = _abilityButtonWidget.Get();
    // With no usable ability or no button the panel is hidden, and dropping the presenter keeps an
    // earlier ability from animating on.
    if (ability == nullptr || ability->SkillType() == app::ESkillType::NONE || button == nullptr) {
        SetContainerActive(false);
        DisposePresenter();
        return;
    }
    SetContainerActive(true);
    static const AbilityVisualData noVisual;
    const AbilityVisualData& visual =
        _currentLeaderSkin.Visual != nullptr ? *_currentLeaderSkin.Visual : noVisual;
    button->SetupAbility(ability->SkillType(), visual, _currentLeaderSkin.FrameColor);
    // The old presenter goes before the new one is made, so there are never two answering the same
    // ability request on one indicator.
    DisposePresenter();
    if (UIAbilityIndicatorWidget* indicator = button->Indicator()) {
        // The callback holds a reference it can check, not a bare pointer, so a ready change after
        // the button is gone has no effect. Otherwise the button can be pressed in the ready state
        // and not while the ability is active or cooling down.
        platform::Ref<UIAbilityButtonWidget> buttonRef(*button);
        _presenter =
            std::make_unique<UIAbilityPresenter>(OWNER, *indicator, *_cooldownTimer, *_durationTimer,
                                                 *_leaderAbilityService, [buttonRef](bool isReady) {
                                                     if (UIAbilityButtonWidget* alive = buttonRef.Get()) {
                                                         alive->SetInteractable(isReady);
                                                     }
                                                 });
        // Has to follow the assignment and construction, since this first state is what sets the
        // button's interactable flag through the callback.
        _presenter->SetupInitialState(isAfterShowView);
    }
}

void UIGameplayAbilitiesView::SubscribeTimers() {
    if (_isTimerEventsSubscribed) {
        return;
    }
    _isTimerEventsSubscribed = true;
    _cooldownStarted = _cooldownTimer->TimerStarted.Subscribe([this](app::PlayerType owner) {
        // Checked at each event, because the subscription outlasts single presenters: a setup
        // without an ability leaves _presenter null while the handlers stay.
        if (owner == OWNER && _currentLeaderSkin.Ability != nullptr && _presenter != nullptr) {
            _presenter->OnCooldownTimerStarted(owner);
        }
    });
    _durationStarted = _durationTimer->TimerStarted.Subscribe([this](app::PlayerType owner) {
        if (owner == OWNER && _currentLeaderSkin.Ability != nullptr && _presenter != nullptr) {
            _presenter->OnDurationTimerStarted(owner);
        }
    });
}

void UIGameplayAbilitiesView::UnsubscribeTimers() {
    if (!_isTimerEventsSubscribed) {
        return;
    }
    _isTimerEventsSubscribed = false;
    _cooldownTimer->TimerStarted.Unsubscribe(_cooldownStarted);
    _durationTimer->TimerStarted.Unsubscribe(_durationStarted);
}

void UIGameplayAbilitiesView::DisposePresenter() {
    if (_presenter != nullptr) {
        _presenter->Dispose();
        _presenter.reset();
    }
}

void UIGameplayAbilitiesView::OnAbilityClicked(app::ESkillType skillType) {
    // A refused request gives the SELECTION vibration and is not tracked; an accepted one is
    // tracked with the skin id and the level duration, then gives WARNING.
    if (!_leaderAbilityService->TryRequestAbility(OWNER, skillType)) {
        _vibrations->Vibrate(Dravik::Vibrations::EVibrationId::SELECTION);
        return;
    }
    _analytics->TrackUseEvent(LeaderAbilityUseType, _currentLeaderSkin.SkinId,
                              app::SkillTypeExtensions::MemberName(skillType),
                              _levelDuration->LevelDuration());
    _vibrations->Vibrate(Dravik::Vibrations::EVibrationId::WARNING);
}

}  // namespace brevok::Abilities::UI
