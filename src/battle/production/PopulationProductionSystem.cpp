/*
 * Level load and unload events swap the span that Step walks, and Step runs one production step
 * for each building in it. With no level the span is empty and Step does nothing.
 */
#include "battle/production/PopulationProductionSystem.h"

#include <string>

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"

namespace brevok::Gameplays {

void PopulationProductionSystem::Initialize() {
    // Without a controller, only direct SetLevel calls choose the buildings.
    if (!_levelController) {
        return;
    }
    _subscriptions.Add(_levelController->LevelLoaded, [this](LevelInfo& level) { SetLevel(&level); });
    _subscriptions.Add(_levelController->LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { SetLevel(nullptr); });
}

void PopulationProductionSystem::Dispose() {
    _subscriptions.Clear();
    _buildings = {};
}

void PopulationProductionSystem::SetLevel(LevelInfo* level) {
    _buildings = level ? level->CurrentBuildings() : std::span<Building* const>{};
}

void PopulationProductionSystem::Step() {
    for (Building* building : _buildings) {
        building->GetPopulation().TryPopulate();
    }
}

}  // namespace brevok::Gameplays
