// The carnage link of the damage chain: under CARNAGE every hit on a building of another side,
// neutral ones included, is multiplied by the carnage config's attack efficiency (read on every hit;
// 1 when the config is missing).
#pragma once

#include "battle_rules/modifiers/BaseAttackEfficiencyDamageModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

class CarnageDamageModifier final : public BaseAttackEfficiencyDamageModifier {
public:
    using Interfaces = platform::di::Interfaces<IBuildingDamageModifier>;
    using Inject = platform::di::Inject<const BattleModifierService&>;
    explicit CarnageDamageModifier(const BattleModifierService& battleModifierService)
        : BaseAttackEfficiencyDamageModifier(battleModifierService) {}

    [[nodiscard]] EBattleModifierType ModifierType() const override { return EBattleModifierType::CARNAGE; }

protected:
    [[nodiscard]] float GetAttackEfficiency() const override;
};

}  // namespace brevok::Gameplays::BattleModifiers
