#include "abilities/bonuses/PreBattleBonusesService.h"

#include <algorithm>

#include "abilities/bonuses/PreBattleBonusesActivator.h"

namespace brevok::Bonuses {

void PreBattleBonusesService::Add(EBonusType type) {
    if (std::find(_selected.begin(), _selected.end(), type) == _selected.end()) {
        _selected.push_back(type);
    }
    Selected.Invoke(type);
}

void PreBattleBonusesService::Remove(EBonusType type) {
    _selected.erase(std::remove(_selected.begin(), _selected.end(), type), _selected.end());
}

void PreBattleBonusesService::ActivateAll() {
    // Copied first: an activation may not touch the picks, but the list is cleared either way.
    const std::vector<EBonusType> picked = _selected;
    _battleBonusesActivator.ActivateBonuses(picked);
    _selected.clear();
}

}  // namespace brevok::Bonuses
