/*
 * Switches a building effect on for an owner's buildings during its timed effect and remembers
 * them in a single list for all owners. Activation and captures add through SwitchOn; EndEffect,
 * captures by others and the level's unloading remove. The list records no owner: EndEffect goes
 * by each building's current Owner(), so it depends on OnBuildingOwnerChanged having handled every
 * change of hands.
 */
#include "abilities/leader/LeaderInvincibilityBehaviour.h"

#include <algorithm>

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"

namespace brevok::Abilities {

namespace {

constexpr std::size_t ReservedBuildings = 64;

}  // namespace

LeaderInvincibilityBehaviour::LeaderInvincibilityBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents,
                                                           Gameplays::ILevelController& levelController,
                                                           AbilitiesSoundsPlayer& sounds)
    : _buildingsEvents(buildingsEvents), _levelController(levelController), _abilitiesSoundsPlayer(sounds) {
    _affectedBuildings.reserve(ReservedBuildings);
}

bool LeaderInvincibilityBehaviour::TryActivateInternal(app::PlayerType owner,
                                                       platform::CancellationToken token) {
    if (IsEffectRunning(owner)) {
        return false;
    }
    // Without a level the effect still starts; buildings taken while it runs are then covered by
    // OnBuildingOwnerChanged.
    if (const Gameplays::LevelInfo* level = _levelController.CurrentLevel()) {
        for (Gameplays::Building* building : level->CurrentBuildings()) {
            if (building->Owner() == owner) {
                SwitchOn(*building);
            }
        }
    }
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderInvincibility);
    StartTimedEffect(owner, token);
    return true;
}

void LeaderInvincibilityBehaviour::EndEffect(app::PlayerType owner) {
    // Runs from the end because erasing shifts the later entries, which have been visited by then.
    // With three entries i takes 2, 1, 0, and the loop stops before its body could see a wrapped
    // unsigned index.
    for (std::size_t i = _affectedBuildings.size(); i-- > 0;) {
        Gameplays::Building* building = _affectedBuildings[i];
        if (building->Owner() == owner) {
            building->SetBuildingEffectActive(Gameplays::EBuildingEffectType::LEADER_INVINCIBILITY, false);
            _affectedBuildings.erase(_affectedBuildings.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void LeaderInvincibilityBehaviour::SubscribeSpecific() {
    _subscriptions.Add(_buildingsEvents.BuildingOwnerChanged,
                       [this](Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType) {
                           OnBuildingOwnerChanged(building, newOwner);
                       });
    // The list must not outlive the level's buildings.
    _subscriptions.Add(_levelController.LevelUnloaded, [this](const std::string&, Gameplays::LevelInfo&) {
        for (Gameplays::Building* building : _affectedBuildings) {
            building->SetBuildingEffectActive(Gameplays::EBuildingEffectType::LEADER_INVINCIBILITY, false);
        }
        // The timed effects are not stopped here; an EndEffect that comes later finds none of the
        // old level's buildings.
        _affectedBuildings.clear();
    });
}

void LeaderInvincibilityBehaviour::OnBuildingOwnerChanged(Gameplays::Building& building,
                                                          app::PlayerType newOwner) {
    // Tested first so that a building passing between two owners who both run the effect keeps it
    // without a gap.
    if (IsEffectRunning(newOwner) && AppliedLevel(newOwner)) {
        SwitchOn(building);
        return;
    }
    const auto found = std::find(_affectedBuildings.begin(), _affectedBuildings.end(), &building);
    if (found != _affectedBuildings.end()) {
        building.SetBuildingEffectActive(Gameplays::EBuildingEffectType::LEADER_INVINCIBILITY, false);
        _affectedBuildings.erase(found);
    }
}

void LeaderInvincibilityBehaviour::SwitchOn(Gameplays::Building& building) {
    building.SetBuildingEffectActive(Gameplays::EBuildingEffectType::LEADER_INVINCIBILITY, true);
    // One entry per building: OnBuildingOwnerChanged erases a single match, so a duplicate would
    // stay behind with the effect already off.
    if (std::find(_affectedBuildings.begin(), _affectedBuildings.end(), &building) ==
        _affectedBuildings.end()) {
        _affectedBuildings.push_back(&building);
    }
}

}  // namespace brevok::Abilities
