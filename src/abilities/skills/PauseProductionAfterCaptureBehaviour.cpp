/*
 * Locks a building's population production when it is captured from an owner with the skill
 * applied. The ownership event drives OnBuildingOwnerChanged, which adds the building to the base
 * class's affected set and locks it; the unlock sits in InternalRemoveAffected, so lock and unlock
 * stay paired through that set.
 */
#include "abilities/skills/PauseProductionAfterCaptureBehaviour.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/population/Population.h"

namespace brevok::Skills {

PauseProductionAfterCaptureBehaviour::PauseProductionAfterCaptureBehaviour(
    Gameplays::BuildingsEventsBus& buildingsEvents, platform::Clock& clock,
    Gameplays::ILevelController& levelController)
    : TemporarySkillBehaviour(clock, levelController), _buildingsEvents(buildingsEvents) {}

void PauseProductionAfterCaptureBehaviour::SubscribeSpecific() {
    _ownerChangedSubscription = _buildingsEvents.BuildingOwnerChanged.Subscribe(
        [this](Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType oldOwner) {
            OnBuildingOwnerChanged(building, newOwner, oldOwner);
        });
}

void PauseProductionAfterCaptureBehaviour::UnsubscribeSpecific() {
    _buildingsEvents.BuildingOwnerChanged.Unsubscribe(_ownerChangedSubscription);
    // Zero is the field's initial value, so it again reads as not subscribed.
    _ownerChangedSubscription = 0;
}

void PauseProductionAfterCaptureBehaviour::OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType,
                                                                  app::PlayerType oldOwner) {
    // The previous owner's level decides; who captured the building plays no part.
    if (!AppliedLevel(oldOwner)) {
        // False asks for a removal that is not silent, so InternalRemoveAffected gets to release
        // the lock.
        RemoveAffected(building, false);
        return;
    }
    // Already paused: only the countdown restarted, the one lock stays.
    if (TryAddAffected(building, oldOwner)) {
        building.GetPopulation().SetLockedPopulationProduction(true);
    }
}

void PauseProductionAfterCaptureBehaviour::InternalRemoveAffected(Gameplays::IImpactable& target) {
    // Targets arrive as the base's general type; one that is not a building yields null and is
    // skipped.
    if (auto* building = dynamic_cast<Gameplays::Building*>(&target)) {
        building->GetPopulation().SetLockedPopulationProduction(false);
    }
}

}  // namespace brevok::Skills
