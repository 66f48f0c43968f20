// The production bonus: faster fighter production for the player for the rest of the battle: the
// Spawn stat, MULTIPLY_BASE by Modifier.
#pragma once

#include "abilities/bonuses/behaviours/BaseStatImpactBonus.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

// A set of constant answers for BaseStatImpactBonus, with no fields of its own. The base combines
// the stat and operation given here with the config's Modifier, so tuning the strength is a config
// change, while changing what is affected is a change to these overrides.
class ProduceSpeedBonus final : public BaseStatImpactBonus {
public:
    using Interfaces = platform::di::Interfaces<IBonus>;
    using Inject =
        platform::di::Inject<BonusConfigs&, BonusAmountService&, Dravik::Analytics::LevelActionAnalytics&,
                             Gameplays::ILevelController&, Gameplays::StatsController&,
                             Abilities::AbilitiesSoundsPlayer&>;
    ProduceSpeedBonus(BonusConfigs& configs, BonusAmountService& amountService,
                      Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                      Gameplays::ILevelController& levelController,
                      Gameplays::StatsController& statsController, Abilities::AbilitiesSoundsPlayer& sounds);

    // Must stay in step with the config key used by the constructor.
    [[nodiscard]] EBonusType BonusType() const override { return EBonusType::PRODUCE_SPEED; }

protected:
    [[nodiscard]] app::EUpgradeType ImpactUpgradeType() const override { return app::EUpgradeType::Spawn; }
    // Differs from the movement bonus, which uses MULTIPLY_CUMULATIVE. The operation is part of
    // the impact built at initialisation, so it must not vary during a battle.
    [[nodiscard]] Gameplays::EOperationType ImpactOperationType() const override {
        return Gameplays::EOperationType::MULTIPLY_BASE;
    }
    // Returns a view that does not own its text, so the key behind it must outlive the caller's
    // use.
    [[nodiscard]] std::string_view ActivationSound() const override;
};

}  // namespace brevok::Bonuses
