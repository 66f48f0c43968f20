// The movement bonus: faster fighters for the player for the rest of the battle: the Speed stat,
// MULTIPLY_CUMULATIVE by Modifier.
#pragma once

#include "abilities/bonuses/behaviours/BaseStatImpactBonus.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

// Holds no state of its own: it answers the base's questions about kind, stat, operation and sound
// with constants. The base asks through virtual calls, which cannot reach these overrides while
// its own constructor runs, so the impact is built at initialisation.
class MovementSpeedBonus final : public BaseStatImpactBonus {
public:
    using Interfaces = platform::di::Interfaces<IBonus>;
    using Inject =
        platform::di::Inject<BonusConfigs&, BonusAmountService&, Dravik::Analytics::LevelActionAnalytics&,
                             Gameplays::ILevelController&, Gameplays::StatsController&,
                             Abilities::AbilitiesSoundsPlayer&>;
    MovementSpeedBonus(BonusConfigs& configs, BonusAmountService& amountService,
                       Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                       Gameplays::ILevelController& levelController,
                       Gameplays::StatsController& statsController, Abilities::AbilitiesSoundsPlayer& sounds);

    // Must name the same kind as the config key passed in the constructor.
    [[nodiscard]] EBonusType BonusType() const override { return EBonusType::MOVEMENT_SPEED; }

protected:
    // Together with ImpactOperationType, this decides what the stored impact does. The impact is
    // built once, so the answer has to stay constant; a later change would not reach it.
    [[nodiscard]] app::EUpgradeType ImpactUpgradeType() const override { return app::EUpgradeType::Speed; }
    [[nodiscard]] Gameplays::EOperationType ImpactOperationType() const override {
        return Gameplays::EOperationType::MULTIPLY_CUMULATIVE;
    }
    // Defined in the .cpp because AbilitiesSoundsPlayer is just forward-declared here.
    [[nodiscard]] std::string_view ActivationSound() const override;
};

}  // namespace brevok::Bonuses
