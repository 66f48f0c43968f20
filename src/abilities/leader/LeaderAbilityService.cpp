/*
 * Accepts or refuses ability requests and drives each accepted one through delay, activation,
 * active time and cooldown as a coroutine. An owner's slot in _ownerLifecycleScopes marks its run
 * in progress, and the source in it is linked to _levelScope, so ending the battle cancels the
 * runs. A run leaves its slot when it finishes, through CompleteLifecycleIfCurrent, or when
 * StopLifecycle empties the slot and then cancels; the late completion then finds itself outdated
 * and changes nothing. No request passes before OnGameStarted has created _levelScope.
 */
#include "abilities/leader/LeaderAbilityService.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "abilities/leader/AbilityAsyncUtils.h"
#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/IActiveBotOwners.h"
#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "abilities/skills/SkillSystem.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Log.h"

namespace brevok::Abilities {

using Skills::OwnerIndex;

namespace {

// "Second LeaderSpeedup": a lifecycle's steps are logged, a few lines per use.
std::string Describe(app::PlayerType owner, app::ESkillType skillType) {
    // The name is looked up by owner index, so ALL_PLAYERS_NAMES has to keep the order of
    // OwnerIndex.
    return fmt::format("{} {}", app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(owner)],
                       app::SkillTypeExtensions::MemberName(skillType));
}

}  // namespace

LeaderAbilityService::LeaderAbilityService(Gameplays::GameplayStateController& gameplayState,
                                           Skills::SkillSystem& skillSystem,
                                           AbilityCooldownTimer& cooldownTimer,
                                           AbilityDurationTimer& durationTimer,
                                           Gameplays::ForcesBalance& forcesBalance, IActiveBotOwners& bots,
                                           Skills::ISkillsSkinsSource& skins, AbilitiesSoundsPlayer& sounds,
                                           std::vector<ILeaderAbilityBehaviour*> behaviours)
    : _gameplayStateController(gameplayState),
      _skillSystem(skillSystem),
      _abilityCooldownTimer(cooldownTimer),
      _abilityDurationTimer(durationTimer),
      _forcesBalance(forcesBalance),
      _bots(bots),
      _skins(skins),
      _abilitiesSoundsPlayer(sounds),
      _abilityBehaviours(std::move(behaviours)) {
    // Collecting the bots at a battle's start then needs no allocation for up to BOTS_COUNT
    // owners.
    _botOwners.reserve(app::PlayerTypeExtensions::BOTS_COUNT);
}

LeaderAbilityService::~LeaderAbilityService() = default;

void LeaderAbilityService::Initialize() {
    _subscriptions.Add(_skillSystem.BattleSkillsApplied, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped,
                       [this](Gameplays::StopType) { OnGameStopped(); });
    _subscriptions.Add(_forcesBalance.PlayerDied, [this](app::PlayerType owner) { OnPlayerDied(owner); });
}

void LeaderAbilityService::Dispose() {
    // With the handlers gone first, no battle start can create a new _levelScope after the
    // clean-up below.
    _subscriptions.Clear();
    OnGameStopped();
}

bool LeaderAbilityService::CanRequestAbility(app::PlayerType owner, app::ESkillType skillType) const {
    // The scope is empty before the first battle and after a stop. The second test covers a
    // request made while Cancel is still running, before the scope is reset.
    if (!_levelScope || _levelScope->IsCancellationRequested()) {
        return false;
    }
    // A filled slot covers the activation delay, when the ability's duration and cooldown timers
    // have not been started yet.
    if (_ownerLifecycleScopes[OwnerIndex(owner)]) {
        return false;
    }
    // Both look-ups share this variable; it is read only after the call that filled it returned
    // true.
    TimerProgressModel progress;
    if ((_abilityDurationTimer.TryGetTimerProgress(owner, progress) && progress.IsActive()) ||
        (_abilityCooldownTimer.TryGetTimerProgress(owner, progress) && progress.IsActive())) {
        return false;
    }
    const AbilityConfig* config = nullptr;
    if (!TryGetRequestedAbility(owner, skillType, config)) {
        return false;
    }
    ILeaderAbilityBehaviour* behaviour = TryGetAbilityBehaviour(skillType);
    // IsAppliedTo reports a level as well; only its yes or no counts here.
    int level = 0;
    return behaviour != nullptr && behaviour->IsAppliedTo(owner, level);
}

bool LeaderAbilityService::TryRequestAbility(app::PlayerType owner, app::ESkillType skillType) {
    if (!CanRequestAbility(owner, skillType)) {
        return false;
    }
    // The own source lets StopLifecycle end this owner's run alone, while the link to the level's
    // token ends it together with the battle.
    auto lifecycle = std::make_shared<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({_levelScope->Token()}));
    // The slot is taken before AbilityRequested is raised, so a handler that asks again for the
    // same owner is refused. It must also precede the run, which clears the slot itself and may
    // finish without ever suspending.
    _ownerLifecycleScopes[OwnerIndex(owner)] = lifecycle;
    if (owner == app::PlayerType::Player) {
        ++_playerLeaderAbilityUsedCount;
    }
    platform::Log::Info("LeaderAbilityService", "TryRequestAbility",
                        Describe(owner, skillType) + " requested");
    AbilityRequested.Invoke(owner, skillType);
    RunAbilityLifecycleAsync(owner, skillType, TryGetAbilityBehaviour(skillType), std::move(lifecycle))
        .Forget();
    if (owner == app::PlayerType::Player) {
        _abilitiesSoundsPlayer.PlayActivationSound();
    } else {
        _abilitiesSoundsPlayer.PlayEnemyActivationSound();
    }
    return true;
}

bool LeaderAbilityService::HasAbility(app::PlayerType owner, app::ESkillType skillType) const {
    const AbilityConfig* config = nullptr;
    return TryGetRequestedAbility(owner, skillType, config);
}

// The config is written even when the answer is false: if the leader has LeaderFreeze and
// LeaderBerserker is asked for, config points to the freeze's config. Callers must go by the
// return value, not by the pointer.
bool LeaderAbilityService::TryGetRequestedAbility(app::PlayerType owner, app::ESkillType skillType,
                                                  const AbilityConfig*& config) const {
    const Skills::LeaderAbilitySkin leader = _skins.GetSkinsDataByPlayer(owner).LeaderAbility;
    config = leader.Ability;
    return config != nullptr && config->SkillType() == skillType;
}

// A linear search in which the first behaviour of the type wins; null when none has it.
ILeaderAbilityBehaviour* LeaderAbilityService::TryGetAbilityBehaviour(app::ESkillType skillType) const {
    for (ILeaderAbilityBehaviour* behaviour : _abilityBehaviours) {
        if (behaviour->SkillType() == skillType) {
            return behaviour;
        }
    }
    return nullptr;
}

// While the service lives, every way out passes through CompleteLifecycleIfCurrent, so the slot is
// freed. A cooldown follows only an activation whose duration is zero or less, or whose active
// wait ran to its end: with a duration of 5 s, a cancellation after 3 s leaves startCooldown
// false. A failed activation costs no cooldown either.
platform::Task<void> LeaderAbilityService::RunAbilityLifecycleAsync(
    app::PlayerType owner, app::ESkillType skillType, ILeaderAbilityBehaviour* behaviour,
    std::shared_ptr<platform::CancellationTokenSource> lifecycle) {
    // Copied before the first wait, while the service surely exists. After a wait this must be
    // checked before any member is touched.
    const std::weak_ptr<int> alive = _lifetime;
    const platform::CancellationToken token = lifecycle->Token();
    bool startCooldown = false;
    try {
        const AbilityConfig* config = nullptr;
        if (behaviour && TryGetRequestedAbility(owner, skillType, config)) {
            const bool delayed =
                co_await AbilityAsyncUtils::DelayScaledSeconds(config->GetActivationDelay(owner), token);
            // The order of the tests matters: a cancelled delay never activates, and the behaviour
            // is called only while the service is known to exist.
            if (delayed && !alive.expired() && behaviour->TryActivate(owner, token)) {
                platform::Log::Info("LeaderAbilityService", "RunAbilityLifecycleAsync",
                                    Describe(owner, skillType) + " activated");
                AbilityActivated.Invoke(owner, skillType);
                float duration = 0.0f;
                if (_abilityDurationTimer.TryGetDuration(owner, duration)) {
                    // With nothing to wait for, no duration timer is started and the cooldown
                    // begins as soon as the run completes.
                    if (duration <= 0.0f) {
                        startCooldown = true;
                    } else {
                        platform::Log::Info(
                            "LeaderAbilityService", "RunAbilityLifecycleAsync",
                            fmt::format("{} active for {} s", Describe(owner, skillType), duration));
                        // The timer makes the active time visible to CanRequestAbility; the wait
                        // below, given the same duration, decides when the cooldown may start.
                        _abilityDurationTimer.StartTimer(owner, false);
                        startCooldown = co_await AbilityAsyncUtils::DelayScaledSeconds(duration, token);
                    }
                }
            }
        }
    } catch (...) {
        // A throwing behaviour or event handler must not leave the slot filled, or the owner's
        // requests would be refused until something stops its lifecycle.
        if (!alive.expired()) {
            CompleteLifecycleIfCurrent(owner, lifecycle.get(), startCooldown);
        }
        throw;
    }
    if (!alive.expired()) {
        CompleteLifecycleIfCurrent(owner, lifecycle.get(), startCooldown);
    }
}

void LeaderAbilityService::CompleteLifecycleIfCurrent(app::PlayerType owner,
                                                      platform::CancellationTokenSource* lifecycle,
                                                      bool startCooldown) {
    std::shared_ptr<platform::CancellationTokenSource>& current = _ownerLifecycleScopes[OwnerIndex(owner)];
    // A run that was stopped, for example by its owner's death, finds an empty slot or a newer
    // source here. It must neither start a cooldown nor clear the newer run's slot.
    if (current.get() != lifecycle) {
        return;
    }
    // The cooldown starts while the slot is still filled, so there is no moment in between when a
    // new request could pass.
    if (startCooldown) {
        _abilityCooldownTimer.StartTimer(owner, false);
        TimerProgressModel cooldown;
        (void)_abilityCooldownTimer.TryGetTimerProgress(owner, cooldown);
        platform::Log::Info(
            "LeaderAbilityService", "CompleteLifecycleIfCurrent",
            fmt::format("{} cooling down for {} s",
                        app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(owner)], cooldown.TimeLeft));
    }
    // The local keeps the source alive until it is disposed, with the slot already empty by then.
    const std::shared_ptr<platform::CancellationTokenSource> ended = std::move(current);
    current.reset();
    ended->Dispose();
}

// The slot is emptied before Cancel, because cancelling may resume the run at once and its
// completion must find that it is no longer current. An owner without a run is left as it is.
void LeaderAbilityService::StopLifecycle(app::PlayerType owner) {
    std::shared_ptr<platform::CancellationTokenSource> stopped =
        std::move(_ownerLifecycleScopes[OwnerIndex(owner)]);
    _ownerLifecycleScopes[OwnerIndex(owner)].reset();
    if (stopped) {
        stopped->Cancel();
        stopped->Dispose();
    }
}

void LeaderAbilityService::StopAllLifecycles() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        StopLifecycle(owner);
    }
}

void LeaderAbilityService::OnGameStarted() {
    // Covers a start that no stop preceded: the old battle's runs are cancelled before a new scope
    // exists.
    if (_levelScope) {
        _levelScope->Cancel();
        _levelScope.reset();
    }
    StopAllLifecycles();
    // Timers are cleared after the runs have been stopped, so none that a run started remains.
    _abilityDurationTimer.ClearTimers();
    _abilityCooldownTimer.ClearTimers();
    // Reset here and not at the stop, so the count of the last battle can still be read after it
    // ended.
    _playerLeaderAbilityUsedCount = 0;
    _levelScope.emplace();
    // The first cooldown of a battle is started with true, the ones after an ability with false.
    _abilityCooldownTimer.StartTimer(app::PlayerType::Player, true);
    // Emptied first, so owners from the last battle get no cooldown in this one.
    _botOwners.clear();
    _bots.GetActiveBotOwners(_botOwners);
    for (app::PlayerType owner : _botOwners) {
        _abilityCooldownTimer.StartTimer(owner, true);
    }
}

void LeaderAbilityService::OnGameStopped() {
    if (_levelScope) {
        _levelScope->Cancel();
        _levelScope.reset();
    }
    StopAllLifecycles();
    _abilityDurationTimer.ClearTimers();
    _abilityCooldownTimer.ClearTimers();
}

void LeaderAbilityService::OnPlayerDied(app::PlayerType owner) {
    // Only this owner's run ends; _levelScope stays, so the others go on. The run is stopped
    // before its timers are removed.
    StopLifecycle(owner);
    _abilityDurationTimer.RemoveTimer(owner);
    _abilityCooldownTimer.RemoveTimer(owner);
}

}  // namespace brevok::Abilities
