/*
 * Activates picked kinds through the registry, passing over unbound or refused ones without
 * stopping, and restarts its list on each call, even an empty one.
 */
#include "abilities/bonuses/PreBattleBonusesActivator.h"

#include "abilities/bonuses/BonusesService.h"

namespace brevok::Bonuses {

void PreBattleBonusesActivator::ActivateBonuses(std::span<const EBonusType> types) {
    _activated.clear();
    for (EBonusType type : types) {
        IBonus* bonus = _bonusesService.GetBonus(type);
        if (bonus != nullptr && bonus->Activate(true)) {
            _activated.push_back(type);
        }
    }
}

}  // namespace brevok::Bonuses
