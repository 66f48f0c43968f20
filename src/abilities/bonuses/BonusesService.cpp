/*
 * Finds behaviours by walking the injected list from the front, so with two of one kind the first
 * answers. Look-ups by kind all rest on GetBonus, which returns nullptr for an unbound kind.
 */
#include "abilities/bonuses/BonusesService.h"

#include <cassert>

namespace brevok::Bonuses {

std::vector<IBonus*> BonusesService::GetAvailableBonuses(int levelNumber) const {
    std::vector<IBonus*> available;
    for (IBonus* bonus : _bonuses) {
        // Each behaviour judges by its own config: one that opens at level 3 is left out at 2 and
        // included from 3.
        if (bonus->IsUnlocked(levelNumber)) {
            available.push_back(bonus);
        }
    }
    return available;
}

IBonus* BonusesService::GetBonus(EBonusType type) const {
    for (IBonus* bonus : _bonuses) {
        if (bonus->BonusType() == type) {
            return bonus;
        }
    }
    return nullptr;
}

const BonusConfig& BonusesService::GetBonusConfig(EBonusType type) const {
    IBonus* bonus = GetBonus(type);
    // The assert vanishes when NDEBUG is defined, so the caller has to make sure the kind is bound
    // before this dereference.
    assert(bonus != nullptr && "BonusesService->GetBonusConfig: the bonus type is not bound");
    return bonus->GetBonusConfig();
}

bool BonusesService::IsUnlocked(int levelNumber, EBonusType type) const {
    IBonus* bonus = GetBonus(type);
    assert(bonus != nullptr && "BonusesService->IsUnlocked: the bonus type is not bound");
    return bonus->IsUnlocked(levelNumber);
}

}  // namespace brevok::Bonuses
