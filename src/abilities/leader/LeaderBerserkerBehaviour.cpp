/*
 * Stores a damage multiplier per owner, turns it into a timed effect in the stats on activation,
 * and looks that effect up for each hit on a building. The skill has to be applied before it can
 * be activated, since InternalApply supplies the multiplier. EndEffect undoes an activation, and
 * the spawner's events keep the look right for fighters that come and go in between.
 */
#include "abilities/leader/LeaderBerserkerBehaviour.h"

#include <limits>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"

namespace brevok::Abilities {

namespace {

// Applying and finding the effect must use this same kind, or ModifyDamage would miss the running
// rule.
constexpr int EffectKind = static_cast<int>(app::ESkillType::LeaderBerserker);

}  // namespace

LeaderBerserkerBehaviour::LeaderBerserkerBehaviour(Gameplays::FightersSpawner& fightersSpawner,
                                                   Gameplays::StatsController& stats,
                                                   AbilitiesSoundsPlayer& sounds)
    : _fightersSpawner(fightersSpawner), _statsController(stats), _abilitiesSoundsPlayer(sounds) {
    _currentFighters.reserve(Gameplays::FightersSpawner::MaxPrewarmedFighters);
}

float LeaderBerserkerBehaviour::ModifyDamage(Gameplays::Building& building, app::PlayerType attacker,
                                             float damage) {
    const app::PlayerType defender = building.Owner();
    if (defender == attacker || defender == app::PlayerType::Neutral) {
        return damage;
    }
    // With a magnitude of 1.5, a hit of 10 becomes 15; without a running effect it stays 10.
    const Gameplays::TimedEffect* effect = _statsController.FindTimedEffect(attacker, EffectKind);
    return effect ? damage * effect->Magnitude : damage;
}

void LeaderBerserkerBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    // A running effect got its magnitude at activation, so a new level's multiplier counts from
    // the next activation on.
    _damageMultipliers[Skills::OwnerIndex(owner)] = SkillConfig->GetValue(level);
}

void LeaderBerserkerBehaviour::InternalRemove(app::PlayerType owner) {
    StopEffect(owner);
    _damageMultipliers[Skills::OwnerIndex(owner)].reset();
}

bool LeaderBerserkerBehaviour::TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) {
    const std::optional<float> multiplier = _damageMultipliers[Skills::OwnerIndex(owner)];
    // A second activation would overwrite the stored effect id, and the first effect could then no
    // longer be removed.
    if (!multiplier || IsEffectRunning(owner)) {
        return false;
    }
    // The disable wait ends the rule, never the stats' step.
    _effects[Skills::OwnerIndex(owner)] = _statsController.ApplyTimedEffect(
        owner, EffectKind, *multiplier, std::numeric_limits<double>::infinity());
    SetOwnerFightersEffect(owner, true);
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderBerserker);
    // Started last, so that EndEffect finds the stored id whenever the wait ends.
    StartTimedEffect(owner, token);
    return true;
}

void LeaderBerserkerBehaviour::EndEffect(app::PlayerType owner) {
    Gameplays::TimedEffectId& effect = _effects[Skills::OwnerIndex(owner)];
    // The id doubles as the marker of a running rule, which makes a repeated call do nothing.
    if (!effect.IsNone()) {
        _statsController.RemoveTimedEffect(effect);
        effect = {};
        SetOwnerFightersEffect(owner, false);
    }
}

void LeaderBerserkerBehaviour::SubscribeSpecific() {
    _subscriptions.Add(_fightersSpawner.Spawned, [this](const Gameplays::FighterSpawnInfo& info) {
        if (info.TheFighter && IsEffectRunning(info.TheFighter->Owner())) {
            info.TheFighter->SetBerserkerEffectActive(true);
        }
    });
    _subscriptions.Add(_fightersSpawner.Despawned, [this](const Gameplays::FighterSpawnInfo& info) {
        // The switch-off at the effect's end reaches active fighters only, so one that leaves
        // earlier would keep the look.
        if (info.TheFighter && IsEffectRunning(info.TheFighter->Owner())) {
            info.TheFighter->SetBerserkerEffectActive(false);
        }
    });
}

void LeaderBerserkerBehaviour::UnsubscribeSpecific() {
    _subscriptions.Clear();
}

void LeaderBerserkerBehaviour::DisposeSpecific() {
    StopAllEffects();
    // Without multipliers, TryActivateInternal refuses until the skill is applied again.
    _damageMultipliers = {};
}

void LeaderBerserkerBehaviour::SetOwnerFightersEffect(app::PlayerType owner, bool isActive) {
    _currentFighters.clear();
    _fightersSpawner.GetActiveFighters(_currentFighters);
    for (Gameplays::Fighter* fighter : _currentFighters) {
        if (fighter->Owner() == owner) {
            fighter->SetBerserkerEffectActive(isActive);
        }
    }
    // No fighter pointers are kept between calls, as the fighters may leave play; the capacity
    // stays for the next call.
    _currentFighters.clear();
}

}  // namespace brevok::Abilities
