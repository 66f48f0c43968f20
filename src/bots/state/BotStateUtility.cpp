/*
 * Copies the live battle into plain values that a bot can search without touching the battle
 * again. A caller first gets the per-owner table from GetStateInfos and then hands it to
 * GenerateCurrentState with the building list. That call copies the groups, asks the interest
 * service for the weights, builds the building models and joins the three with the time. A
 * building's position in the list is its id throughout, so the groups and the models of one
 * snapshot must be made from the same list in the same order.
 */
#include "bots/state/BotStateUtility.h"

#include <limits>

#include "battle/buildings/Building.h"
#include "battle/groups/FighterGroup.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/population/Population.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"
#include "battle/waves/FightersBurstWaveCalculator.h"
#include "bots/commands/BotCommandInterestService.h"

namespace brevok::Bots {

BotStateUtility::BotStateUtility(Gameplays::FighterGroupsSystem& groups,
                                 Gameplays::FightersBurstWaveCalculator& burst,
                                 Gameplays::VisualStackingConfigWrapper& stacking,
                                 BotCommandInterestService& interest)
    : _groups(groups), _burst(burst), _stacking(stacking), _interest(interest) {}

// Owners are matched by their enum value, and the first match ends the inner loop, so the list's
// order decides which building speaks for an owner. With owners 2, 1, 2 in the list, entry 2 comes
// from index 0, entry 1 from index 1, and index 2 is never read for the table. The pointers are
// followed without a check, so the list must hold no null.
BuildingStateInfos BotStateUtility::GetStateInfos(std::span<Gameplays::Building* const> buildings) const {
    BuildingStateInfos infos{};
    for (std::size_t owner = 0; owner < infos.size(); ++owner) {
        for (Gameplays::Building* building : buildings) {
            if (static_cast<std::size_t>(building->Owner()) == owner) {
                infos[owner] = CreateBuildingStateInfo(*building);
                break;
            }
        }
    }
    return infos;
}

BuildingStateInfo BotStateUtility::CreateBuildingStateInfo(const Gameplays::Building& building) const {
    BuildingStateInfo info;
    info.Owner = building.Owner();
    info.SpawnRate = building.GetPopulation().SpawnSpeed();
    info.SpawnLimit = building.GetPopulation().CurrentPopulationLimit();
    info.FighterSpeed = building.FightersSpeed();
    info.BurstDelay = _burst.GetBurstDelay(building);
    info.BurstWidth = building.GetBurstWidth();
    info.MaxUnitsPerWave = MAX_UNITS_PER_WAVE;
    info.MaxUnitsPerBurst = _stacking.IsEnabled() ? _stacking.VisualCap() : std::numeric_limits<int>::max();
    return info;
}

BotSimulationState BotStateUtility::GenerateCurrentState(app::PlayerType botOwner,
                                                         std::span<Gameplays::Building* const> buildings,
                                                         const BuildingStateInfos& infos, float time) {
    // The buffer is a member so that its capacity survives from one snapshot to the next, which
    // makes this method non-const and unfit for two overlapping calls on one object.
    _liveGroups.clear();
    _groups.GetActiveGroups(_liveGroups);
    // The vector has its full size from the start, filled with default models. Only the first
    // count entries are real groups, so count has to travel with it.
    std::vector<GroupModel> groups(BotSimulationState::GROUPS_CAPACITY);
    const int count = GenerateFightersGroupsState(groups, buildings, infos, _liveGroups);
    // Drops the pointers at once, so that none is left in the member after its group has gone.
    _liveGroups.clear();
    // The weights come back in list order; GenerateBuildingsState pairs weights[i] with
    // buildings[i].
    const std::vector<float> weights = CalculateBuildingInterestWeights(botOwner, buildings);
    return BotSimulationState(GenerateBuildingsState(buildings, infos, weights), std::move(groups), count,
                              time);
}

BuildingModel BotStateUtility::CreateBuildingModel(std::span<Gameplays::Building* const> buildings,
                                                   const BuildingStateInfos& infos, int id,
                                                   float interestWeight) const {
    // The id indexes the list unchecked, so it must lie between 0 and the list's size minus one.
    const Gameplays::Building& building = *buildings[static_cast<std::size_t>(id)];
    BuildingModel model;
    model.Id = id;
    model.Owner = building.Owner();
    model.Position = building.Position2D();
    // The figures are looked up by owner, not read from this building. If an owner's first
    // building has a spawn limit of 20 and another of its buildings has 40, both models carry 20.
    model.StateInfo = infos[static_cast<std::size_t>(building.Owner())];
    model.InterestWeight = interestWeight;
    model.CurrentPopulation = static_cast<float>(building.CurrentPopulation());
    model.LastActionTimestamp = static_cast<float>(building.LastBlockTimestamp());
    return model;
}

std::vector<float> BotStateUtility::CalculateBuildingInterestWeights(
    app::PlayerType botOwner, std::span<Gameplays::Building* const> buildings) const {
    // Called once per snapshot, ahead of the first weight, so one start covers the whole list.
    _interest.StartSnapshotWeights();
    std::vector<float> weights;
    weights.reserve(buildings.size());
    for (Gameplays::Building* building : buildings) {
        weights.push_back(_interest.CalculateBuildingWeight(botOwner, *building));
    }
    return weights;
}

std::vector<BuildingModel> BotStateUtility::GenerateBuildingsState(
    std::span<Gameplays::Building* const> buildings, const BuildingStateInfos& infos,
    const std::vector<float>& weights) const {
    std::vector<BuildingModel> models;
    models.reserve(buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        models.push_back(CreateBuildingModel(buildings, infos, static_cast<int>(i), weights[i]));
    }
    return models;
}

// Packs the usable groups to the front and returns how many there are. If the second of three live
// groups has a target outside the list, the first fills slot 0, the third slot 1, and the result
// is 2.
int BotStateUtility::GenerateFightersGroupsState(std::vector<GroupModel>& groups,
                                                 std::span<Gameplays::Building* const> buildings,
                                                 const BuildingStateInfos& infos,
                                                 const std::vector<Gameplays::FighterGroup*>& liveGroups) {
    int count = 0;
    for (const Gameplays::FighterGroup* live : liveGroups) {
        if (count >= static_cast<int>(groups.size())) {
            break;
        }
        const int source = GetBuildingId(buildings, live->Source());
        const int target = GetBuildingId(buildings, live->Target());
        // A -1 turned into an index would point far outside the list, so the group is dropped
        // before its ends are read.
        if (source < 0 || target < 0) {
            continue;
        }
        GroupModel& group = groups[static_cast<std::size_t>(count)];
        group.IsSimulation = false;
        group.Owner = live->Owner();
        group.CreationTimestamp = live->StartTimestamp();
        group.Source = source;
        group.Target = target;
        group.SourcePoint = buildings[static_cast<std::size_t>(source)]->Position2D();
        group.TargetPoint = buildings[static_cast<std::size_t>(target)]->Position2D();
        // The entry belongs to the group's owner, not to whoever holds the source building now, so
        // a group keeps its sender's figures after the source changes hands.
        group.StateInfo = infos[static_cast<std::size_t>(live->Owner())];
        group.SpawnAmountFactor = 1.0f;
        group.Amount = live->Amount();
        // Zero here means that a copied group counts just the fighters already in flight, with no
        // later bursts to come.
        group.TargetAmount = 0;
        group.LastBurstTimestamp = BotSimulationState::NOT_DEFINED;
        ++count;
    }
    return count;
}

// Compares addresses from front to back, so a building listed twice gets the lower index.
int BotStateUtility::GetBuildingId(std::span<Gameplays::Building* const> buildings,
                                   const Gameplays::Building* building) {
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        if (buildings[i] == building) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace brevok::Bots
