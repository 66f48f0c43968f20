// Reports fighters entering and leaving one building's area. The area is a trigger circle in the
// battle's collider world (at the building, of the template's collider radius times its scale) that
// reacts to colliders tagged "fighter"; the areas system hands it the world's trigger contacts each
// fixed step. A fighter is reported once per stay; a fighter that returns to the pool inside the
// area, or every fighter when the building turns inactive, leaves it. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/physics2d/Physics2d.h"

namespace brevok::Gameplays {

class Building;
class BuildingsEventsBus;
class Fighter;

class BuildingAreaFightersDetector {
public:
    // The layer of building areas and the layer fighters' colliders use.
    static constexpr int AreaLayer = 8;
    static constexpr int FighterLayer = 9;
    static constexpr const char* FighterTag = "fighter";

    // Adds the area to world; userData names the detector to the areas system. building and world
    // must outlive the detector.
    BuildingAreaFightersDetector(Building& building, BuildingsEventsBus& buildingsEvents,
                                 platform::PhysicsWorld& world, std::uint64_t userData);
    ~BuildingAreaFightersDetector();
    BuildingAreaFightersDetector(const BuildingAreaFightersDetector&) = delete;
    BuildingAreaFightersDetector& operator=(const BuildingAreaFightersDetector&) = delete;

    [[nodiscard]] Building& GetBuilding() const { return _building; }
    [[nodiscard]] platform::ColliderId Area() const { return _areaTrigger; }
    [[nodiscard]] const std::vector<Fighter*>& DetectedFighters() const { return _detectedFighters; }

    void OnFighterEnter(Fighter& fighter);
    void OnFighterExit(Fighter& fighter);
    // Every fighter inside leaves; the set empties.
    void Clear();

private:
    struct Entry {
        Fighter* fighter;
        platform::SubscriptionId cleared;
    };

    Building& _building;
    BuildingsEventsBus& _buildingsEvents;
    platform::PhysicsWorld& _world;
    platform::ColliderId _areaTrigger;
    std::vector<Fighter*> _detectedFighters;
    std::vector<platform::SubscriptionId> _clearedSubscriptions;
    platform::SubscriptionId _activeSubscription = 0;
};

}  // namespace brevok::Gameplays
