/*
 * Does all the work of an activation within the call: it reads the owner's stored record, gathers
 * the owner's buildings, orders and cuts the list if there is a limit, and refills each one left.
 * The record is written on apply and dropped on removal, and an activation without one fails with
 * no sound. The target list is a reused buffer that is empty between activations.
 */
#include "abilities/leader/LeaderShieldBehaviour.h"

#include <algorithm>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/buildings/Building.h"
#include "battle/buildings/IShieldBuildingsService.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/IUpgradeValuesController.h"

namespace brevok::Abilities {

namespace {

// Initial capacity only; a longer list still fits by growing.
constexpr std::size_t ReservedBuildings = 64;

}  // namespace

LeaderShieldBehaviour::LeaderShieldBehaviour(Gameplays::ILevelController& levelController,
                                             Gameplays::IShieldBuildingsService* shields,
                                             Gameplays::IUpgradeValuesController& upgradesController,
                                             AbilitiesSoundsPlayer& sounds)
    : _levelController(levelController),
      _shieldBuildingsService(shields),
      _upgradesController(upgradesController),
      _abilitiesSoundsPlayer(sounds) {
    _targets.reserve(ReservedBuildings);
}

void LeaderShieldBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    const float start = _upgradesController.GetCurrentUpgradeValue(owner, app::EUpgradeType::Start);
    // Truncated, not rounded: a value of 15 with an upgrade of 1.5 gives 22.5 and is stored as 22.
    _abilityDataByOwner[Skills::OwnerIndex(owner)] = AbilityData{
        level, static_cast<int>(SkillConfig->GetValue(level) * start), SkillConfig->GetTargetsCount(level)};
}

void LeaderShieldBehaviour::InternalRemove(app::PlayerType owner) {
    // Only later activations are affected; nothing here takes back shields already refilled.
    _abilityDataByOwner[Skills::OwnerIndex(owner)].reset();
}

// The token is left unnamed because nothing here waits, so there is nothing to cancel.
bool LeaderShieldBehaviour::TryActivateInternal(app::PlayerType owner, platform::CancellationToken) {
    const std::optional<AbilityData>& data = _abilityDataByOwner[Skills::OwnerIndex(owner)];
    if (!data) {
        return false;
    }
    RefillShieldTargets(owner, data->ShieldAmount, data->TargetsCount);
    // Reached even if the refill found no level or no building of the owner, so the sound does not
    // prove that a shield changed.
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderShield);
    return true;
}

void LeaderShieldBehaviour::RefillShieldTargets(app::PlayerType owner, int amount, int targetsCount) {
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    if (!_shieldBuildingsService || !level) {
        return;
    }
    _targets.clear();
    for (Gameplays::Building* building : level->CurrentBuildings()) {
        if (building->Owner() == owner) {
            _targets.push_back(building);
        }
    }
    // Order matters only when some buildings will be left out; with no limit they are refilled in
    // level order.
    if (targetsCount > 0) {
        const Gameplays::IShieldBuildingsService& shields = *_shieldBuildingsService;
        // Example with a count of 2: a shielded building at 3 and unshielded ones at 20 and 8 sort
        // as 8, 20, 3, so the shielded one is left out despite its lowest population.
        std::stable_sort(_targets.begin(), _targets.end(),
                         [&shields](const Gameplays::Building* a, const Gameplays::Building* b) {
                             const bool aShielded = shields.HasActiveShield(*a);
                             const bool bShielded = shields.HasActiveShield(*b);
                             if (aShielded != bShielded) {
                                 return !aShielded;
                             }
                             return a->CurrentPopulation() < b->CurrentPopulation();
                         });
        // A limit above the number of buildings must not reach resize, which would pad the list
        // with null pointers.
        if (static_cast<std::size_t>(targetsCount) < _targets.size()) {
            _targets.resize(static_cast<std::size_t>(targetsCount));
        }
    }
    for (const Gameplays::Building* building : _targets) {
        _shieldBuildingsService->RefillAbilityShield(*building, amount);
    }
    // Drops the building pointers so that none outlive the activation; the capacity stays for the
    // next one.
    _targets.clear();
}

}  // namespace brevok::Abilities
