// A damage link that scales hits on buildings of another side by a factor while its battle modifier
// is the current one. It reads the current kind on every hit, so it holds no battle state and a
// battle without its kind passes damage through. A damage of 0 or less (or not a number) becomes 0.
// Allocates nothing. Main thread only.
#pragma once

#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle_rules/modifiers/EBattleModifierType.h"

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class BaseAttackEfficiencyDamageModifier : public IBuildingDamageModifier {
public:
    explicit BaseAttackEfficiencyDamageModifier(const BattleModifierService& battleModifierService)
        : _battleModifierService(battleModifierService) {}
    BaseAttackEfficiencyDamageModifier(const BaseAttackEfficiencyDamageModifier&) = delete;
    BaseAttackEfficiencyDamageModifier& operator=(const BaseAttackEfficiencyDamageModifier&) = delete;

    // The damage times the factor when the modifier's kind is current, the attacker does not own the
    // building and the target qualifies; else the damage unchanged.
    float ModifyDamage(Building& building, app::PlayerType attacker, float damage) final;

    // The kind whose battles this link acts in.
    [[nodiscard]] virtual EBattleModifierType ModifierType() const = 0;

protected:
    // Whether a hit on this building by attacker is scaled; every building by default.
    [[nodiscard]] virtual bool ShouldApplyToTarget(const Building& building, app::PlayerType attacker) const;
    [[nodiscard]] virtual float GetAttackEfficiency() const = 0;

    const BattleModifierService& _battleModifierService;
};

}  // namespace brevok::Gameplays::BattleModifiers
