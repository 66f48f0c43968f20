// The iron-defence link of the damage chain: under IRON_DEFENCE hits on owned buildings are
// multiplied by the config's attack efficiency, and hits on neutral ones too when WorkOnNeutrals.
// The config is looked up once; a config registered for the kind that is of another class throws
// std::logic_error from the constructor.
#pragma once

#include "battle_rules/modifiers/BaseAttackEfficiencyDamageModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

struct IronDefenceBattleModifierConfig;

class IronDefenceDamageModifier final : public BaseAttackEfficiencyDamageModifier {
public:
    using Interfaces = platform::di::Interfaces<IBuildingDamageModifier>;
    using Inject = platform::di::Inject<const BattleModifierService&>;
    explicit IronDefenceDamageModifier(const BattleModifierService& battleModifierService);

    [[nodiscard]] EBattleModifierType ModifierType() const override {
        return EBattleModifierType::IRON_DEFENCE;
    }

protected:
    [[nodiscard]] bool ShouldApplyToTarget(const Building& building, app::PlayerType attacker) const override;
    [[nodiscard]] float GetAttackEfficiency() const override;

private:
    const IronDefenceBattleModifierConfig& _config;
};

}  // namespace brevok::Gameplays::BattleModifiers
