/*
 * Settles what an arrival or a strike does to a building, from the production pause through the
 * modifier chain to the change of owner. Both public methods run the damage through
 * ApplyDamageModifiers before RemovePopulation, but only TryOccupy compares the two amounts to
 * decide on a capture.
 */
#include "battle/occupation/BuildingOccupyService.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {

BuildingOccupyService::BuildingOccupyService(std::vector<IBuildingDamageModifier*> modifiers,
                                             BuildingsEventsBus& buildingsEvents,
                                             FightersWaveSpawner* waveSpawner)
    : _damageModifiers(std::move(modifiers)),
      _buildingsEvents(buildingsEvents),
      _fightersWaveSpawner(waveSpawner) {}

bool BuildingOccupyService::TryOccupy(Building& target, Fighter& fighter, int& overflow) {
    overflow = 0;
    const app::PlayerType ownerBefore = target.Owner();
    // Runs before the sides are compared, so reinforcements pause production just as attacks do.
    target.GetPopulation().Block();
    if (ownerBefore == fighter.Owner()) {
        const int added = target.GetPopulation().Add(fighter.Amount());
        overflow = fighter.Amount() - added;
        return true;
    }
    _buildingsEvents.InvokeBuildingUnderAttack(target, fighter);
    if (target.IsInvincibilityActive()) {
        // The attack has already been announced, but no population is removed and overflow stays
        // 0.
        target.ApplyOccupyResult(fighter, ownerBefore, true, false);
        return false;
    }
    const float damage = ApplyDamageModifiers(target, fighter.Owner(), static_cast<float>(fighter.Amount()));
    const float removed = damage > 0.0f ? target.RemovePopulation(damage) : 0.0f;
    // Equal amounts do not capture. If 10 damage removes the 7 units left, the building falls with
    // a surplus of 3; 7 against 7 only empties it.
    const bool captured = damage > removed;
    if (captured) {
        target.ChangeOwnerByOccupy(fighter.Owner());
        const int surplus = static_cast<int>(damage - removed);
        if (surplus >= 1) {
            // The surplus becomes the new owner's garrison, so it is added after the owner change;
            // units that Add refuses are the overflow.
            overflow = surplus - target.GetPopulation().Add(surplus);
        }
        if (_fightersWaveSpawner) {
            _fightersWaveSpawner->StopSending(target);
        }
    }
    target.ApplyOccupyResult(fighter, ownerBefore, true, captured);
    return captured;
}

float BuildingOccupyService::ApplyDamageWithoutCapture(Building& target, app::PlayerType attacker,
                                                       float damage) {
    const float modified = ApplyDamageModifiers(target, attacker, damage);
    return modified > 0.0f ? target.RemovePopulation(modified) : 0.0f;
}

// Links run in vector order, each on the result of the one before. A negative value passes between
// links and is raised to 0 only at the end.
float BuildingOccupyService::ApplyDamageModifiers(Building& target, app::PlayerType attacker,
                                                  float damage) const {
    for (IBuildingDamageModifier* modifier : _damageModifiers) {
        damage = modifier->ModifyDamage(target, attacker, damage);
    }
    return damage < 0.0f ? 0.0f : damage;
}

}  // namespace brevok::Gameplays
