/*
 * Supplies the production kind's config and activation sound to BaseStatImpactBonus, which applies
 * the impact and later removes it.
 */
#include "abilities/bonuses/behaviours/ProduceSpeedBonus.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"

namespace brevok::Bonuses {

// The config is looked up while the base's arguments are evaluated, before any part of this object
// exists. The PRODUCE_SPEED key has to match BonusType(), or amounts and settings would belong to
// different kinds.
ProduceSpeedBonus::ProduceSpeedBonus(BonusConfigs& configs, BonusAmountService& amountService,
                                     Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                                     Gameplays::ILevelController& levelController,
                                     Gameplays::StatsController& statsController,
                                     Abilities::AbilitiesSoundsPlayer& sounds)
    : BaseStatImpactBonus(ConfigOf(configs, EBonusType::PRODUCE_SPEED), amountService, levelActionAnalytics,
                          levelController, statsController, sounds) {}

std::string_view ProduceSpeedBonus::ActivationSound() const {
    return Abilities::AbilitiesSoundsPlayer::SoundsKeys::ProductionBoost;
}

}  // namespace brevok::Bonuses
