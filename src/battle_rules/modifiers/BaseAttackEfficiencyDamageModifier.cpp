/*
 * Passes each hit through a chain of early exits, so the virtual hooks of the derived modifier are
 * consulted only for positive damage from another side.
 */
#include "battle_rules/modifiers/BaseAttackEfficiencyDamageModifier.h"

#include "battle/buildings/Building.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {

float BaseAttackEfficiencyDamageModifier::ModifyDamage(Building& building, app::PlayerType attacker,
                                                       float damage) {
    // Written so that NaN fails the test too.
    if (!(damage > 0.0f)) {
        return 0.0f;
    }
    if (attacker == building.Owner()) {
        return damage;
    }
    if (_battleModifierService.CurrentModifierType() == ModifierType() &&
        ShouldApplyToTarget(building, attacker)) {
        // An efficiency of 1.5 turns 10 damage into 15.
        return GetAttackEfficiency() * damage;
    }
    return damage;
}

// Overrides narrow the targets; they are asked only while the modifier's kind is current.
bool BaseAttackEfficiencyDamageModifier::ShouldApplyToTarget(const Building&, app::PlayerType) const {
    return true;
}

}  // namespace brevok::Gameplays::BattleModifiers
