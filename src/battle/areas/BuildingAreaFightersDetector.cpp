/*
 * Answers questions about the area from the building's current state and passes entries and exits
 * on to the bus. Nothing about the circle is stored, so a building that moves, scales or switches
 * off needs no update here.
 */
#include "battle/areas/BuildingAreaFightersDetector.h"

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"

namespace brevok::Gameplays {

BuildingAreaFightersDetector::BuildingAreaFightersDetector(Building& building,
                                                           BuildingsEventsBus& buildingsEvents,
                                                           std::size_t index)
    : _building(building), _buildingsEvents(buildingsEvents), _index(index) {}

bool BuildingAreaFightersDetector::IsActive() const {
    return _building.IsActive();
}

glm::vec2 BuildingAreaFightersDetector::Center() const {
    return _building.Position2D();
}

float BuildingAreaFightersDetector::Radius() const {
    return _building.Settings().ColliderRadius * _building.LossyScale();
}

// Compares squares to avoid a root. A collider radius of 1.5 at scale 2 gives 3; a fighter of
// radius 0.5 at distance 3.5 is inside, since 12.25 <= 12.25.
bool BuildingAreaFightersDetector::Overlaps(glm::vec2 position, float radius) const {
    const glm::vec2 offset = position - Center();
    const float reach = Radius() + radius;
    return glm::dot(offset, offset) <= reach * reach;
}

void BuildingAreaFightersDetector::OnFighterEnter(Fighter& fighter) {
    // Counted before the event, so listeners already see the new number.
    ++_fightersInside;
    _buildingsEvents.InvokeBuildingAreaInvaded(_building, fighter);
}

void BuildingAreaFightersDetector::OnFighterExit(Fighter& fighter) {
    --_fightersInside;
    _buildingsEvents.InvokeBuildingAreaLeave(_building, fighter);
}

}  // namespace brevok::Gameplays
