/*
 * Runs an owner's speed bonus as one owner-wide stat impact, with a separate look switched fighter
 * by fighter. InternalApply prepares the impact, TryActivateInternal applies it and keeps the
 * handle, and RemoveImpact, called through EndEffect, disposes it. The presence of a handle is
 * what IsActivated reports, and the spawn and despawn handlers go by it. Per-owner state sits in
 * two arrays indexed by Skills::OwnerIndex.
 */
#include "abilities/leader/LeaderIncreaseSpeedBehaviour.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"

namespace brevok::Abilities {

LeaderIncreaseSpeedBehaviour::LeaderIncreaseSpeedBehaviour(Gameplays::StatsController& stats,
                                                           Gameplays::FightersSpawner& fightersSpawner,
                                                           AbilitiesSoundsPlayer& sounds)
    : _statsController(stats), _fightersSpawner(fightersSpawner), _abilitiesSoundsPlayer(sounds) {
    _currentFighters.reserve(Gameplays::FightersSpawner::MaxPrewarmedFighters);
}

bool LeaderIncreaseSpeedBehaviour::IsActivated(app::PlayerType owner) const {
    return _impactHandles[Skills::OwnerIndex(owner)].has_value();
}

bool LeaderIncreaseSpeedBehaviour::IsAvailableFor(app::PlayerType owner) const {
    return AppliedLevel(owner).has_value() && _impacts[Skills::OwnerIndex(owner)].has_value();
}

void LeaderIncreaseSpeedBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    // The configured value is a bonus on top of the normal speed: 0.25 becomes a factor of 1.25.
    // The impact is stored here and reaches the stats in TryActivateInternal.
    _impacts[Skills::OwnerIndex(owner)] =
        Gameplays::StatImpact{app::EUpgradeType::Speed, Gameplays::EOperationType::MULTIPLY_CUMULATIVE,
                              SkillConfig->GetValue(level) + 1.0f};
}

void LeaderIncreaseSpeedBehaviour::InternalRemove(app::PlayerType owner) {
    StopEffect(owner);
    _impacts[Skills::OwnerIndex(owner)].reset();
}

bool LeaderIncreaseSpeedBehaviour::TryActivateInternal(app::PlayerType owner,
                                                       platform::CancellationToken token) {
    const std::size_t index = Skills::OwnerIndex(owner);
    if (IsActivated(owner) || !_impacts[index]) {
        return false;
    }
    RemoveImpact(owner);
    _impactHandles[index] = _statsController.ApplyImpact(owner, *_impacts[index]);
    _abilitiesSoundsPlayer.PlaySound(SkillType());
    SetOwnerFightersEffect(owner, true);
    // Started after the handle and the look are set, so EndEffect finds both to undo whenever the
    // time is up.
    StartTimedEffect(owner, token);
    return true;
}

void LeaderIncreaseSpeedBehaviour::RemoveImpact(app::PlayerType owner) {
    std::optional<Gameplays::StatImpactHandle>& handle = _impactHandles[Skills::OwnerIndex(owner)];
    // An empty handle means there is nothing to undo, so a second call for the same run does
    // nothing.
    if (handle) {
        handle->Dispose();
        handle.reset();
        SetOwnerFightersEffect(owner, false);
    }
}

void LeaderIncreaseSpeedBehaviour::SubscribeSpecific() {
    _subscriptions.Add(_fightersSpawner.Spawned, [this](const Gameplays::FighterSpawnInfo& info) {
        // The owner-wide impact already covers a new fighter, so the handler sets just the look.
        if (info.TheFighter && IsActivated(info.TheFighter->Owner())) {
            info.TheFighter->SetSpeedUpEffectActive(true);
        }
    });
    _subscriptions.Add(_fightersSpawner.Despawned, [this](const Gameplays::FighterSpawnInfo& info) {
        if (info.TheFighter && IsActivated(info.TheFighter->Owner())) {
            info.TheFighter->SetSpeedUpEffectActive(false);
        }
    });
}

void LeaderIncreaseSpeedBehaviour::UnsubscribeSpecific() {
    _subscriptions.Clear();
}

void LeaderIncreaseSpeedBehaviour::DisposeSpecific() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        // Either test is enough, so an owner is stopped both when its timed effect runs and when a
        // handle remains without one.
        if (IsEffectRunning(owner) || IsActivated(owner)) {
            StopEffect(owner);
        }
    }
    _impacts = {};
}

void LeaderIncreaseSpeedBehaviour::SetOwnerFightersEffect(app::PlayerType owner, bool isActive) {
    // The list is shared by all calls, so nothing reached from SetSpeedUpEffectActive may call
    // back into this method during the loop.
    _currentFighters.clear();
    _fightersSpawner.GetActiveFighters(_currentFighters);
    for (Gameplays::Fighter* fighter : _currentFighters) {
        if (fighter->Owner() == owner) {
            fighter->SetSpeedUpEffectActive(isActive);
        }
    }
    _currentFighters.clear();
}

}  // namespace brevok::Abilities
