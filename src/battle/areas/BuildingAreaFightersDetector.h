// One building's area: a circle at the building, of its template's collider radius times its scale,
// present while the building is active. The areas system decides which fighters are inside (a
// fighter's circle touching the area's) and tells the detector who came and who went; the detector
// raises the bus events and counts the fighters inside. Lives as long as its level's areas. Main
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>

namespace brevok::Gameplays {

class Building;
class BuildingsEventsBus;
class Fighter;

class BuildingAreaFightersDetector {
public:
    // index is the area's place in the stage (its bit in a fighter's areas), below 64. building must
    // outlive the detector.
    BuildingAreaFightersDetector(Building& building, BuildingsEventsBus& buildingsEvents, std::size_t index);
    BuildingAreaFightersDetector(const BuildingAreaFightersDetector&) = delete;
    BuildingAreaFightersDetector& operator=(const BuildingAreaFightersDetector&) = delete;

    [[nodiscard]] Building& GetBuilding() const { return _building; }
    [[nodiscard]] std::size_t Index() const { return _index; }
    [[nodiscard]] std::uint64_t Bit() const { return std::uint64_t{1} << _index; }
    // Only an active building's area takes fighters in.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] glm::vec2 Center() const;
    [[nodiscard]] float Radius() const;
    // Circles that touch count as inside.
    [[nodiscard]] bool Overlaps(glm::vec2 position, float radius) const;
    [[nodiscard]] int FightersInside() const { return _fightersInside; }

    // Counts the fighter and raises BuildingAreaInvaded; the system calls it once per stay.
    void OnFighterEnter(Fighter& fighter);
    // Uncounts the fighter and raises BuildingAreaLeave; only for a fighter that entered.
    void OnFighterExit(Fighter& fighter);

private:
    Building& _building;
    BuildingsEventsBus& _buildingsEvents;
    std::size_t _index = 0;
    int _fightersInside = 0;
};

}  // namespace brevok::Gameplays
