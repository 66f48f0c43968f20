// The battle-wide relay of what happens at buildings: attacks, population changes, owner changes,
// sends, and fighters entering and leaving a building's area. Features listen here instead of on
// every building. Raising an event with no subscriber does nothing; subscribers run synchronously,
// in subscription order. Lives as long as the battle container. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class Fighter;
class Population;

class BuildingsEventsBus final {
public:
    using Inject = platform::di::Inject<>;
    BuildingsEventsBus() = default;
    BuildingsEventsBus(const BuildingsEventsBus&) = delete;
    BuildingsEventsBus& operator=(const BuildingsEventsBus&) = delete;

    void InvokeBuildingUnderAttack(Building& building, Fighter& fighter) {
        BuildingAttacked.Invoke(building, fighter);
    }
    void InvokePopulationUpdated(Building& building, Population& population, int amount) {
        PopulationUpdated.Invoke(building, population, amount);
    }
    void InvokeBuildingAreaInvaded(Building& building, Fighter& fighter) {
        BuildingAreaInvaded.Invoke(building, fighter);
    }
    void InvokeBuildingAreaLeave(Building& building, Fighter& fighter) {
        BuildingAreaLeave.Invoke(building, fighter);
    }
    void InvokeOwnerChanged(Building& building, app::PlayerType newOwner, app::PlayerType oldOwner) {
        BuildingOwnerChanged.Invoke(building, newOwner, oldOwner);
    }
    void InvokeFighterSent(Building& source, Building& target, int amount) {
        FightersSent.Invoke(source, target, amount);
    }

    // A fighter of another owner reached the building, before any damage.
    platform::Event<Building&, Fighter&> BuildingAttacked;
    // The building's population count was set (building, population, new count).
    platform::Event<Building&, Population&, int> PopulationUpdated;
    platform::Event<Building&, Fighter&> BuildingAreaInvaded;
    // A fighter left the area, left play, or the area was cleared.
    platform::Event<Building&, Fighter&> BuildingAreaLeave;
    // At the end of every owner change (building, new owner, old owner).
    platform::Event<Building&, app::PlayerType, app::PlayerType> BuildingOwnerChanged;
    // A send started (source, target, fighters it will produce).
    platform::Event<Building&, Building&, int> FightersSent;
};

}  // namespace brevok::Gameplays
