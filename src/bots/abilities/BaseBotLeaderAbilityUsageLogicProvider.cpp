/*
 * Links a wait for readiness to a request for the leader's ability. SetLevelInfo subscribes and
 * starts the awaiter; its AbilityReady event sets _isReadyForEventTriggers, after which an
 * immediate logic asks on the spot and an event logic asks from a bus handler that first checks
 * CanHandleTriggerEvent. The flag is cleared by the service's AbilityRequested event, not by the
 * call that makes the request. Derived logics supply the skill, the mode and the handlers.
 */
#include "bots/abilities/BaseBotLeaderAbilityUsageLogicProvider.h"

#include <cassert>

#include "battle/events/BuildingsEventsBus.h"
#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/abilities/IBotLeaderAbilityService.h"

namespace brevok::Bots {

BaseBotLeaderAbilityUsageLogicProvider::BaseBotLeaderAbilityUsageLogicProvider(
    IBotLeaderAbilityService& leaderAbilityService, IBotAbilityCooldownTimer& abilityCooldownTimer,
    BotsRandom& botsRandom, Gameplays::BuildingsEventsBus* bus)
    : _leaderAbilityService(leaderAbilityService),
      _cooldownReadyAwaiter(abilityCooldownTimer, botsRandom),
      _abilityCooldownTimer(abilityCooldownTimer),
      _bus(bus) {}

// Not Stop: a derived logic's state is gone by now, so only the base's own parts are undone.
BaseBotLeaderAbilityUsageLogicProvider::~BaseBotLeaderAbilityUsageLogicProvider() {
    _cooldownReadyAwaiter.Stop();
    UnsubscribeAbilityTriggers();
}

void BaseBotLeaderAbilityUsageLogicProvider::SetLevelInfo(app::PlayerType owner,
                                                          glm::vec2 abilityActivationDelay) {
    // The old subscriptions must go before SubscribeAbilityTriggers overwrites their ids, or they
    // could no longer be removed and handlers would run twice.
    Stop();
    _isReadyForEventTriggers = false;
    ResetState();
    _owner = owner;
    // Subscribing comes before Start so that the first wait cannot raise AbilityReady unheard.
    SubscribeAbilityTriggers();
    _cooldownReadyAwaiter.Start(owner, abilityActivationDelay);
}

void BaseBotLeaderAbilityUsageLogicProvider::Stop() {
    _cooldownReadyAwaiter.Stop();
    UnsubscribeAbilityTriggers();
    _isReadyForEventTriggers = false;
    ResetState();
}

bool BaseBotLeaderAbilityUsageLogicProvider::InvokeAbility(app::PlayerType owner) {
    return _leaderAbilityService.TryRequestAbility(owner, SkillType());
}

void BaseBotLeaderAbilityUsageLogicProvider::SubscribeAbilityTriggers() {
    // The handlers capture this, so they must be removed before the object dies; the destructor
    // sees to that.
    _abilityReady = _cooldownReadyAwaiter.AbilityReady.Subscribe([this] { OnAbilityReady(); });
    _abilityRequested = _leaderAbilityService.AbilityRequested.Subscribe(
        [this](app::PlayerType owner, app::ESkillType skillType) { OnAbilityRequested(owner, skillType); });
}

void BaseBotLeaderAbilityUsageLogicProvider::SubscribeFightersSent() {
    assert(_bus != nullptr && "a logic with bus triggers is built with the bus");
    _fightersSent =
        _bus->FightersSent.Subscribe([this](Gameplays::Building& source, Gameplays::Building& target,
                                            int amount) { OnFightersSent(source, target, amount); });
}

void BaseBotLeaderAbilityUsageLogicProvider::SubscribeBuildingAttacked() {
    assert(_bus != nullptr && "a logic with bus triggers is built with the bus");
    _buildingAttacked =
        _bus->BuildingAttacked.Subscribe([this](Gameplays::Building& target, Gameplays::Fighter& fighter) {
            OnBuildingAttacked(target, fighter);
        });
}

void BaseBotLeaderAbilityUsageLogicProvider::UnsubscribeAbilityTriggers() {
    _cooldownReadyAwaiter.AbilityReady.Unsubscribe(_abilityReady);
    _leaderAbilityService.AbilityRequested.Unsubscribe(_abilityRequested);
    if (_bus != nullptr) {
        _bus->FightersSent.Unsubscribe(_fightersSent);
        _bus->BuildingAttacked.Unsubscribe(_buildingAttacked);
    }
    // Zeroed ids keep a later call, such as the destructor's after Stop, from passing on ids that
    // are no longer this logic's.
    _abilityReady = _abilityRequested = _fightersSent = _buildingAttacked = 0;
}

bool BaseBotLeaderAbilityUsageLogicProvider::IsSkillAvailable() const {
    return _leaderAbilityService.HasAbility(_owner, SkillType());
}

bool BaseBotLeaderAbilityUsageLogicProvider::IsCooldownReady() const {
    float timeLeft = 0.0f;
    // A missing timer counts as not ready: TryGetTimerProgress must succeed, report expiry, and
    // the service must still agree to a request.
    bool isExpired = false;
    return _abilityCooldownTimer.TryGetTimerProgress(_owner, timeLeft, isExpired) && isExpired &&
           _leaderAbilityService.CanRequestAbility(_owner, SkillType());
}

bool BaseBotLeaderAbilityUsageLogicProvider::TryUseAbility() {
    // Readiness is checked again because an event may come long after AbilityReady, when a new
    // cooldown could be running.
    return IsAbilityReadyToUse() && InvokeAbility(_owner);
}

bool BaseBotLeaderAbilityUsageLogicProvider::CanHandleTriggerEvent() const {
    // The mode test keeps an immediate logic out of event handling, although OnAbilityReady sets
    // the flag for it too.
    return AbilityUsageTriggerMode() == EAbilityUsageTriggerMode::EVENT_AFTER_READY &&
           _isReadyForEventTriggers && IsAbilityReadyToUse();
}

void BaseBotLeaderAbilityUsageLogicProvider::OnAbilityReady() {
    _isReadyForEventTriggers = true;
    if (AbilityUsageTriggerMode() == EAbilityUsageTriggerMode::IMMEDIATE_ON_READY) {
        TryUseAbility();
    }
}

void BaseBotLeaderAbilityUsageLogicProvider::OnAbilityRequested(app::PlayerType owner,
                                                                app::ESkillType skillType) {
    // The service reports requests of other owners and skills as well, which must not disarm this
    // logic. If an attempt raises no such event, the flag stays set and the next battle event may
    // try again.
    if (owner == _owner && skillType == SkillType()) {
        _isReadyForEventTriggers = false;
    }
}

}  // namespace brevok::Bots
