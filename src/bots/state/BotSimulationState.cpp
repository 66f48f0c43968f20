/*
 * Holds the battle snapshot and answers the counts and sums asked of it. The queries are plain
 * scans bounded by BuildingsCount and GroupsCount, not by the vector sizes, so both counts must
 * stay within their arrays. Clone and CopyFrom produce the separate states on which a simulation
 * can work without touching the original.
 */
#include "bots/state/BotSimulationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brevok::Bots {

BotSimulationState::BotSimulationState() : Groups(GROUPS_CAPACITY) {}

// BuildingsCount reads the member Buildings, not the moved-from parameter; this works because
// Buildings is declared before it and so is initialised first.
BotSimulationState::BotSimulationState(std::vector<BuildingModel> buildings, std::vector<GroupModel> groups,
                                       int groupsCount, float timestamp)
    : GroupsCount(groupsCount),
      Groups(std::move(groups)),
      Buildings(std::move(buildings)),
      BuildingsCount(static_cast<int>(Buildings.size())),
      Timestamp(timestamp) {
    // Pads a shorter list with default groups and cuts a longer one, so that slots can be indexed
    // up to the capacity.
    Groups.resize(GROUPS_CAPACITY);
}

// The marks need room for BuildingsCount entries, as span indexing is not checked.
int BotSimulationState::GetMyBuildings(std::span<bool> marks, app::PlayerType owner, bool notEmpty) const {
    int count = 0;
    for (int i = 0; i < BuildingsCount; ++i) {
        const BuildingModel& building = Buildings[static_cast<std::size_t>(i)];
        // The limit of 1 matches sending: a population of 0.9 truncates to 0 and could send
        // nothing.
        if (building.Owner == owner && (!notEmpty || building.CurrentPopulation >= 1.0f)) {
            marks[static_cast<std::size_t>(i)] = true;
            ++count;
        }
    }
    return count;
}

int BotSimulationState::GetNotMyBuildings(std::span<bool> marks, app::PlayerType owner) const {
    int count = 0;
    for (int i = 0; i < BuildingsCount; ++i) {
        if (Buildings[static_cast<std::size_t>(i)].Owner != owner) {
            marks[static_cast<std::size_t>(i)] = true;
            ++count;
        }
    }
    return count;
}

int BotSimulationState::GetMyBuildingsCount(app::PlayerType owner) const {
    int count = 0;
    for (int i = 0; i < BuildingsCount; ++i) {
        count += Buildings[static_cast<std::size_t>(i)].Owner == owner ? 1 : 0;
    }
    return count;
}

// Whatever is not the owner's counts: with 7 buildings of which 3 are the owner's, the result is
// 4.
int BotSimulationState::GetNotMyBuildingsCount(app::PlayerType owner) const {
    return BuildingsCount - GetMyBuildingsCount(owner);
}

namespace {

template <class Filter>
float SumForces(const BotSimulationState& state, bool inBuildings, bool inGroups, Filter filter) {
    float sum = 0.0f;
    if (inBuildings) {
        for (int i = 0; i < state.BuildingsCount; ++i) {
            const BuildingModel& building = state.Buildings[static_cast<std::size_t>(i)];
            if (filter(building.Owner)) {
                sum += building.CurrentPopulation;
            }
        }
    }
    if (inGroups) {
        for (int i = 0; i < state.GroupsCount; ++i) {
            const GroupModel& group = state.Groups[static_cast<std::size_t>(i)];
            if (filter(group.Owner)) {
                // TargetAmount is left out, since a simulated send keeps those fighters in the
                // source's population and they would be counted twice.
                sum += static_cast<float>(group.Amount);
            }
        }
    }
    return sum;
}

}  // namespace

float BotSimulationState::GetAllForces(bool inBuildings, bool inGroups) const {
    return SumForces(*this, inBuildings, inGroups, [](app::PlayerType) { return true; });
}

float BotSimulationState::GetMyForces(app::PlayerType owner, bool inBuildings, bool inGroups) const {
    return SumForces(*this, inBuildings, inGroups, [owner](app::PlayerType o) { return o == owner; });
}

float BotSimulationState::GetNotMyForces(app::PlayerType owner, bool inBuildings, bool inGroups) const {
    return SumForces(*this, inBuildings, inGroups, [owner](app::PlayerType o) { return o != owner; });
}

// With rate 2, limit 20 and population 18.5 the result is 1.5. Above the limit it turns negative:
// population 25 gives -5, which lowers the sums in GetMySpawn and GetNotMySpawn.
float BotSimulationState::GetSpawnInSec(const BuildingModel& building) {
    const float room = static_cast<float>(building.StateInfo.SpawnLimit) - building.CurrentPopulation;
    // A NaN room falls back to the plain rate, so it does not spread into the sums.
    if (std::isnan(room)) {
        return building.StateInfo.SpawnRate;
    }
    return std::min(building.StateInfo.SpawnRate, room);
}

float BotSimulationState::GetMySpawn(app::PlayerType owner) const {
    float sum = 0.0f;
    for (int i = 0; i < BuildingsCount; ++i) {
        const BuildingModel& building = Buildings[static_cast<std::size_t>(i)];
        if (building.Owner == owner) {
            sum += GetSpawnInSec(building);
        }
    }
    return sum;
}

float BotSimulationState::GetNotMySpawn(app::PlayerType owner) const {
    float sum = 0.0f;
    for (int i = 0; i < BuildingsCount; ++i) {
        const BuildingModel& building = Buildings[static_cast<std::size_t>(i)];
        if (building.Owner != owner) {
            sum += GetSpawnInSec(building);
        }
    }
    return sum;
}

BotSimulationState BotSimulationState::Clone() const {
    BotSimulationState clone;
    clone.CopyFrom(*this);
    return clone;
}

// The other state must not be this one, because vector assign may not read from its own elements.
void BotSimulationState::CopyFrom(const BotSimulationState& other) {
    GroupsCount = other.GroupsCount;
    // The whole array is copied, free slots included, so the copy keeps the full capacity that
    // later sends write into.
    Groups.assign(other.Groups.begin(), other.Groups.end());
    Buildings.assign(other.Buildings.begin(), other.Buildings.begin() + other.BuildingsCount);
    BuildingsCount = other.BuildingsCount;
    Timestamp = other.Timestamp;
}

}  // namespace brevok::Bots
