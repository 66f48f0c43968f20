#include "battle/areas/BuildingAreasSystem.h"

#include <string>

#include "battle/areas/BuildingAreaFightersDetector.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"

namespace brevok::Gameplays {

BuildingAreasSystem::BuildingAreasSystem(BuildingsEventsBus& buildingsEvents,
                                         ILevelController* levelController)
    : _buildingsEvents(buildingsEvents), _levelController(levelController) {}

BuildingAreasSystem::~BuildingAreasSystem() = default;

void BuildingAreasSystem::Initialize() {
    if (!_levelController) {
        return;
    }
    _subscriptions.Add(_levelController->LevelLoaded, [this](LevelInfo& level) { SetLevel(&level); });
    _subscriptions.Add(_levelController->LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { SetLevel(nullptr); });
}

void BuildingAreasSystem::Dispose() {
    _subscriptions.Clear();
    _detectors.clear();
}

void BuildingAreasSystem::SetLevel(LevelInfo* level) {
    _detectors.clear();
    if (!level) {
        return;
    }
    const auto buildings = level->CurrentBuildings();
    _detectors.reserve(buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        _detectors.push_back(
            std::make_unique<BuildingAreaFightersDetector>(*buildings[i], _buildingsEvents, _world, i));
    }
}

void BuildingAreasSystem::Step() {
    if (_detectors.empty()) {
        return;
    }
    _world.Step();
    for (const platform::TriggerEvent& contact : _world.Events()) {
        if (contact.triggerUserData >= _detectors.size()) {
            continue;
        }
        auto* fighter = reinterpret_cast<Fighter*>(static_cast<std::uintptr_t>(contact.otherUserData));
        if (!fighter) {
            continue;
        }
        BuildingAreaFightersDetector& detector = *_detectors[contact.triggerUserData];
        if (contact.phase == platform::TriggerPhase::Enter) {
            detector.OnFighterEnter(*fighter);
        } else {
            detector.OnFighterExit(*fighter);
        }
    }
}

}  // namespace brevok::Gameplays
