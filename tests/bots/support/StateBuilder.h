// Snapshots made in code for the simulator's and the generator's tests: buildings on the x axis,
// each owner with one set of figures.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/state/BotSimulationState.h"
#include "bots/state/BotStateUtility.h"

namespace bots_testing {

// Figures are the same for every owner, Neutral included, apart from the owner field; only the
// burst cap can be varied.
inline brevok::Bots::BuildingStateInfo Figures(app::PlayerType owner,
                                               int maxUnitsPerBurst = std::numeric_limits<int>::max()) {
    brevok::Bots::BuildingStateInfo info;
    info.Owner = owner;
    info.SpawnRate = 1.0f;
    info.SpawnLimit = 100;
    info.FighterSpeed = 10.0f;
    info.BurstDelay = 0.25f;
    info.BurstWidth = 0.5f;
    info.MaxUnitsPerWave = 5;
    info.MaxUnitsPerBurst = maxUnitsPerBurst;
    return info;
}

struct StateBuilding {
    app::PlayerType Owner = app::PlayerType::Neutral;
    float Population = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
};

// Ids follow the order of the list, so a test can use a building's position in it as source or
// target id. No groups are added.
inline brevok::Bots::BotSimulationState MakeState(const std::vector<StateBuilding>& buildings,
                                                  int maxUnitsPerBurst = std::numeric_limits<int>::max()) {
    brevok::Bots::BotSimulationState state;
    int id = 0;
    for (const StateBuilding& b : buildings) {
        brevok::Bots::BuildingModel model;
        model.Id = id++;
        model.Owner = b.Owner;
        model.Position = {b.X, b.Y};
        model.StateInfo = Figures(b.Owner, maxUnitsPerBurst);
        model.CurrentPopulation = b.Population;
        // Lies far before time zero, so in a simulation that starts there the building has not
        // just acted.
        model.LastActionTimestamp = -100.0f;
        state.Buildings.push_back(model);
    }
    state.BuildingsCount = id;
    return state;
}

// Owners without a building keep a zeroed entry, as in GetStateInfos. If an owner has several, the
// last one wins, which makes no difference for states from MakeState, where they share their
// figures.
inline brevok::Bots::BuildingStateInfos InfosOf(const brevok::Bots::BotSimulationState& state) {
    brevok::Bots::BuildingStateInfos infos{};
    for (const auto& building : state.Buildings) {
        infos[static_cast<std::size_t>(building.Owner)] = building.StateInfo;
    }
    return infos;
}

inline brevok::Bots::BotCommand Send(brevok::Bots::ECommandType type, std::vector<int> sources, int target,
                                     bool partial = false) {
    // Counted before the vector is moved into the shared pointer, as its size could no longer be
    // relied on afterwards.
    const int count = static_cast<int>(sources.size());
    return {type, std::make_shared<const std::vector<int>>(std::move(sources)), count, target, partial, 1.0f};
}

}  // namespace bots_testing
