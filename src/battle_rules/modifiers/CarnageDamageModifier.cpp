/*
 * Asks the modifier service for the carnage config at each call and falls back to a factor that
 * leaves the damage unchanged.
 */
#include "battle_rules/modifiers/CarnageDamageModifier.h"

#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {

float CarnageDamageModifier::GetAttackEfficiency() const {
    const auto* config = _battleModifierService.TryGetConfig<CarnageBattleModifierConfig>();
    return config != nullptr ? config->AttackEfficiency : 1.0f;
}

}  // namespace brevok::Gameplays::BattleModifiers
