/*
 * Gives the base damage modifier its two answers: whether a target is protected and by how much a
 * hit is multiplied. Both come from a config looked up at construction and kept by reference, so
 * it must outlive this object.
 */
#include "battle_rules/modifiers/IronDefenceDamageModifier.h"

#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle_rules/modifiers/BattleModifierService.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

const IronDefenceBattleModifierConfig& RequireConfig(const BattleModifierService& service) {
    const auto* config = service.TryGetConfig<IronDefenceBattleModifierConfig>();
    if (config == nullptr) {
        throw std::logic_error("IronDefenceDamageModifier->Ctor: config is missing");
    }
    return *config;
}

}  // namespace

IronDefenceDamageModifier::IronDefenceDamageModifier(const BattleModifierService& battleModifierService)
    : BaseAttackEfficiencyDamageModifier(battleModifierService),
      _config(RequireConfig(battleModifierService)) {}

bool IronDefenceDamageModifier::ShouldApplyToTarget(const Building& building, app::PlayerType) const {
    // The attacker plays no part; only the target's owner at the time of the hit counts.
    return _config.WorkOnNeutrals || building.Owner() != app::PlayerType::Neutral;
}

float IronDefenceDamageModifier::GetAttackEfficiency() const {
    return _config.AttackEfficiency;
}

}  // namespace brevok::Gameplays::BattleModifiers
