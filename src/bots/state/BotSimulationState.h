// A bot's snapshot of the battle: every building of the stage, the fighter groups in flight (256
// slots, free ones all zero) and the time it stands at. Plain arrays of value records, so a clone is
// two array copies; nothing in it refers back to live objects. Made on the main thread, then touched
// only by the one search it was handed to, which clones it before any change.
#pragma once

#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/state/BuildingModel.h"
#include "bots/state/GroupModel.h"

namespace brevok::Bots {

class BotSimulationState {
public:
    static constexpr float NOT_DEFINED = -1.0f;
    static constexpr int GROUPS_CAPACITY = 256;

    // An empty state with the full group capacity.
    BotSimulationState();
    BotSimulationState(std::vector<BuildingModel> buildings, std::vector<GroupModel> groups, int groupsCount,
                       float timestamp);

    int GroupsCount = 0;
    // Always GROUPS_CAPACITY slots.
    std::vector<GroupModel> Groups;
    std::vector<BuildingModel> Buildings;
    int BuildingsCount = 0;
    float Timestamp = 0.0f;

    // Sets the mark of each building of owner (with notEmpty: only those with population >= 1);
    // returns how many it marked; other marks are left as they were.
    int GetMyBuildings(std::span<bool> marks, app::PlayerType owner, bool notEmpty) const;
    // Marks every building not owned by owner; returns the count.
    int GetNotMyBuildings(std::span<bool> marks, app::PlayerType owner) const;
    [[nodiscard]] int GetMyBuildingsCount(app::PlayerType owner) const;
    [[nodiscard]] int GetNotMyBuildingsCount(app::PlayerType owner) const;
    [[nodiscard]] float GetAllForces(bool inBuildings, bool inGroups) const;
    [[nodiscard]] float GetMyForces(app::PlayerType owner, bool inBuildings, bool inGroups) const;
    [[nodiscard]] float GetNotMyForces(app::PlayerType owner, bool inBuildings, bool inGroups) const;
    // Sum of min(SpawnRate, SpawnLimit - population) over the owner's buildings; not clamped.
    [[nodiscard]] float GetMySpawn(app::PlayerType owner) const;
    [[nodiscard]] float GetNotMySpawn(app::PlayerType owner) const;
    [[nodiscard]] static float GetSpawnInSec(const BuildingModel& building);

    // A new state owning copies of the buildings and of the whole group array.
    [[nodiscard]] BotSimulationState Clone() const;
    // Makes this state a copy of other, reusing this one's storage.
    void CopyFrom(const BotSimulationState& other);

    // True when another group fits (a simulated send adds at most one per source).
    [[nodiscard]] bool HasFreeGroupSlot() const { return GroupsCount < GROUPS_CAPACITY; }
};

}  // namespace brevok::Bots
