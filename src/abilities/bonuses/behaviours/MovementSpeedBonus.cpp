/*
 * Supplies the movement kind's config and activation sound to BaseStatImpactBonus, which runs the
 * whole activation and removal.
 */
#include "abilities/bonuses/behaviours/MovementSpeedBonus.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"

namespace brevok::Bonuses {

// ConfigOf runs before the base is constructed, so it must not depend on this object's state. Its
// key has to agree with BonusType(), or the bonus would report one kind while using another's
// config.
MovementSpeedBonus::MovementSpeedBonus(BonusConfigs& configs, BonusAmountService& amountService,
                                       Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                                       Gameplays::ILevelController& levelController,
                                       Gameplays::StatsController& statsController,
                                       Abilities::AbilitiesSoundsPlayer& sounds)
    : BaseStatImpactBonus(ConfigOf(configs, EBonusType::MOVEMENT_SPEED), amountService, levelActionAnalytics,
                          levelController, statsController, sounds) {}

std::string_view MovementSpeedBonus::ActivationSound() const {
    return Abilities::AbilitiesSoundsPlayer::SoundsKeys::Speedup;
}

}  // namespace brevok::Bonuses
