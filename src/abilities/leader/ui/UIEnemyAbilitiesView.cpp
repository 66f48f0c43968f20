/*
 * Builds and removes a row of bot indicators as the enclosing view shows and hides. Showing
 * rebuilds the row from the current skins and timers, then subscribes to deaths and timer starts;
 * hiding undoes both. _presenters and _spawnedIndicators are parallel lists: the same index means
 * the same owner in both, so each change to one must be matched in the other. Construct must run
 * before the view's events can arrive, as it both stores the services and binds those events.
 */
#include "abilities/leader/ui/UIEnemyAbilitiesView.h"

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/AbilityVisualData.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityPresenter.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace brevok::Abilities::UI {
namespace {

// Second to Eighth makes seven slots. It sizes the reserves and does not limit the loop that fills
// them.
constexpr std::size_t MaxBots = 7;

}  // namespace

void UIEnemyAbilitiesView::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIEnemyAbilitiesView>(registry, "UIEnemyAbilitiesView")
        .Field("uiView", &UIEnemyAbilitiesView::_uiView)
        .Field("indicatorTemplate", &UIEnemyAbilitiesView::_indicatorTemplate)
        .Field("indicatorsContainer", &UIEnemyAbilitiesView::_indicatorsContainer);
}

UIEnemyAbilitiesView::UIEnemyAbilitiesView() {
    _presenters.reserve(MaxBots);
    _spawnedIndicators.reserve(MaxBots);
}

// Defined here because the header merely declares UIAbilityPresenter, and destroying the
// unique_ptr list needs the complete type.
UIEnemyAbilitiesView::~UIEnemyAbilitiesView() = default;

void UIEnemyAbilitiesView::Construct(AbilityCooldownTimer& cooldownTimer, AbilityDurationTimer& durationTimer,
                                     Skills::ISkillsSkinsSource& skins,
                                     LeaderAbilityService& leaderAbilityService,
                                     Gameplays::ForcesBalance& forcesBalance,
                                     Gameplays::ISkinsManager& skinsManager) {
    _cooldownTimer = &cooldownTimer;
    _durationTimer = &durationTimer;
    _skins = &skins;
    _leaderAbilityService = &leaderAbilityService;
    _forcesBalance = &forcesBalance;
    _skinsManager = &skinsManager;
    // Bound last, so the callbacks find every service pointer already set.
    _viewEvents.Bind(*this, _uiView, [this] { OnShowStarted(); }, [this] { OnHideStarted(); });
}

UIAbilityIndicatorWidget* UIEnemyAbilitiesView::IndicatorOf(app::PlayerType owner) const {
    for (std::size_t i = 0; i < _presenters.size(); ++i) {
        if (_presenters[i]->Owner() == owner) {
            // Null as well when the presenter is still listed but its indicator object is gone.
            return _spawnedIndicators[i].Get();
        }
    }
    return nullptr;
}

void UIEnemyAbilitiesView::OnDestroy() {
    // This also works when Construct never ran: the subscription flag is false, so Unsubscribe
    // returns before using the null services, and both lists are empty.
    _viewEvents.Unbind();
    Unsubscribe();
    Clear();
}

void UIEnemyAbilitiesView::OnShowStarted() {
    // The row is built first, taking timers that already run from their progress; the subscription
    // then brings the starts that follow. A second show without a hide rebuilds the row but does
    // not subscribe twice.
    SetupIndicators();
    Subscribe();
}

void UIEnemyAbilitiesView::OnHideStarted() {
    Unsubscribe();
    Clear();
}

void UIEnemyAbilitiesView::SetupIndicators() {
    Clear();
    platform::GameObject* container = _indicatorsContainer.Get();
    platform::UiSystem* ui = container != nullptr ? platform::UiSystem::Of(*container) : nullptr;
    if (ui == nullptr) {
        return;
    }
    // The loop begins at Second, so the first player gets no indicator here. Skipped owners leave
    // no gap: with Second and Fifth qualifying, they take indexes 0 and 1.
    for (int slot = static_cast<int>(app::PlayerType::Second);
         slot <= static_cast<int>(app::PlayerType::Eighth); ++slot) {
        const auto owner = static_cast<app::PlayerType>(slot);
        if (!_forcesBalance->IsPlayerAlive(owner)) {
            continue;
        }
        const Skills::LeaderAbilitySkin leader = _skins->GetSkinsDataByPlayer(owner).LeaderAbility;
        if (!leader.HasCard || leader.Ability == nullptr ||
            leader.Ability->SkillType() == app::ESkillType::NONE) {
            continue;
        }
        platform::GameObject* made = ui->Instantiate(_indicatorTemplate, *container);
        auto* indicator = made != nullptr ? made->GetComponent<UIAbilityIndicatorWidget>() : nullptr;
        if (indicator == nullptr) {
            platform::Log::Warning(
                "UIEnemyAbilitiesView", "SetupIndicators",
                GetGameObject().Path() + ": no indicator from '" + _indicatorTemplate + "'");
            if (made != nullptr) {
                platform::Destroy(*made);
            }
            // Every slot uses the same template, so one failure ends the whole build instead of
            // logging the same warning for each bot. Indicators made before it stay in the lists.
            return;
        }
        indicator->SetActive(true);
        // Stands in for a skin without visual data; being static, it outlives any reference taken
        // to it.
        static const AbilityVisualData noVisual;
        indicator->SetVisualData(leader.Visual != nullptr ? *leader.Visual : noVisual,
                                 _skinsManager->GetColorDataByPlayer(owner).ColorPalette.Base.Color,
                                 leader.FrameColor);
        // The null callback is allowed: the presenter checks it before each call, and a bot has no
        // button whose state must follow.
        auto presenter = std::make_unique<UIAbilityPresenter>(
            owner, *indicator, *_cooldownTimer, *_durationTimer, *_leaderAbilityService, nullptr);
        presenter->SetupInitialState(false);
        // Both lists grow together and after the last early exit, so a failed build cannot leave
        // them with different lengths.
        _presenters.push_back(std::move(presenter));
        _spawnedIndicators.emplace_back(*indicator);
    }
}

void UIEnemyAbilitiesView::Subscribe() {
    if (_isEventsSubscribed) {
        return;
    }
    _isEventsSubscribed = true;
    _died = _forcesBalance->PlayerDied.Subscribe([this](app::PlayerType owner) { OnPlayerDied(owner); });
    _cooldownStarted = _cooldownTimer->TimerStarted.Subscribe([this](app::PlayerType owner) {
        // The list is read when the event arrives, so presenters built later are reached too. Each
        // one ignores owners other than its own.
        for (const auto& presenter : _presenters) {
            presenter->OnCooldownTimerStarted(owner);
        }
    });
    _durationStarted = _durationTimer->TimerStarted.Subscribe([this](app::PlayerType owner) {
        for (const auto& presenter : _presenters) {
            presenter->OnDurationTimerStarted(owner);
        }
    });
}

void UIEnemyAbilitiesView::Unsubscribe() {
    if (!_isEventsSubscribed) {
        return;
    }
    _isEventsSubscribed = false;
    _forcesBalance->PlayerDied.Unsubscribe(_died);
    _cooldownTimer->TimerStarted.Unsubscribe(_cooldownStarted);
    _durationTimer->TimerStarted.Unsubscribe(_durationStarted);
}

void UIEnemyAbilitiesView::Clear() {
    for (auto& presenter : _presenters) {
        // Presenters go before their indicators, because stopping their animations needs a live
        // indicator to reach the tween manager.
        presenter->Dispose();
    }
    _presenters.clear();
    for (const auto& indicator : _spawnedIndicators) {
        if (UIAbilityIndicatorWidget* alive = indicator.Get()) {
            // Switched off first, so it disappears now, whatever moment Destroy takes effect.
            alive->SetActive(false);
            platform::Destroy(alive->GetGameObject());
        }
    }
    _spawnedIndicators.clear();
}

void UIEnemyAbilitiesView::OnPlayerDied(app::PlayerType owner) {
    for (std::size_t i = 0; i < _presenters.size(); ++i) {
        if (_presenters[i]->Owner() != owner) {
            continue;
        }
        _presenters[i]->Dispose();
        // Both erases use the same index. With Second, Fourth and Fifth listed, the death of
        // Fourth removes index 1 from each list and Fifth moves to 1 in both.
        _presenters.erase(_presenters.begin() + static_cast<std::ptrdiff_t>(i));
        if (UIAbilityIndicatorWidget* indicator = _spawnedIndicators[i].Get()) {
            indicator->SetActive(false);
            platform::Destroy(indicator->GetGameObject());
        }
        _spawnedIndicators.erase(_spawnedIndicators.begin() + static_cast<std::ptrdiff_t>(i));
        // An owner has at most one entry, and i no longer points at the checked element after the
        // erase, so the loop ends here.
        return;
    }
}

}  // namespace brevok::Abilities::UI
