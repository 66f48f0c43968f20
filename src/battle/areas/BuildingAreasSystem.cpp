#include "battle/areas/BuildingAreasSystem.h"

#include <string>

#include "battle/areas/BuildingAreaFightersDetector.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"

namespace brevok::Gameplays {

BuildingAreasSystem::BuildingAreasSystem(BuildingsEventsBus& buildingsEvents,
                                         ILevelController* levelController, FightersSpawner* fighters)
    : _buildingsEvents(buildingsEvents), _levelController(levelController), _fighters(fighters) {}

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
    _areas.clear();
}

void BuildingAreasSystem::SetLevel(LevelInfo* level) {
    _detectors.clear();
    _areas.clear();
    if (!level) {
        return;
    }
    const auto buildings = level->CurrentBuildings();
    _detectors.reserve(buildings.size());
    _areas.reserve(buildings.size());
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        Building& building = *buildings[i];
        _detectors.push_back(std::make_unique<BuildingAreaFightersDetector>(building, _buildingsEvents, _world, i));
        // The trigger circle's: the template's radius at the building's scale.
        _areas.push_back({building.Position2D(), building.Settings().ColliderRadius * building.LossyScale()});
    }
}

void BuildingAreasSystem::Step() {
    if (_detectors.empty()) {
        return;
    }
    StepRows();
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

void BuildingAreasSystem::StepRows() {
    if (!_fighters) {
        return;
    }
    // Columns are read afresh at each row: an area's listener may spawn a fighter and grow the store.
    FighterStore& store = _fighters->Store();
    const auto overlaps = [&store](const Area& area, std::size_t row) {
        const glm::vec2 offset = store.Column<FighterColumn::Position>()[row] - area.Center;
        const float reach = area.Radius + store.Column<FighterColumn::Radius>()[row];
        return offset.x * offset.x + offset.y * offset.y < reach * reach;
    };
    for (std::size_t a = 0; a < _detectors.size() && a < _areas.size(); ++a) {
        BuildingAreaFightersDetector& detector = *_detectors[a];
        const Area area = _areas[a];
        // An inactive building's area is off, as its trigger is, and was emptied when it turned so.
        if (!detector.GetBuilding().IsActive()) {
            continue;
        }
        // Leaves first, last to first, as a leave takes the fighter out of the set.
        const std::vector<Fighter*>& detected = detector.DetectedFighters();
        for (std::size_t i = detected.size(); i-- > 0;) {
            if (i >= detected.size()) {
                continue;  // a leave listener took out more than one
            }
            Fighter& fighter = *detected[i];
            const std::size_t row = fighter.Row();
            if (!fighter.IsAttached() || row >= store.Size() ||
                store.Column<FighterColumn::TheFighter>()[row] != &fighter) {
                continue;  // not a row of the store: the world's contacts report it
            }
            if (!overlaps(area, row)) {
                detector.OnFighterExit(fighter);
            }
        }
        // Rows of fighters that left play stay empty until the store squeezes them out.
        for (std::size_t row = 0; row < store.Size(); ++row) {
            Fighter* fighter = store.Column<FighterColumn::TheFighter>()[row];
            if (fighter && overlaps(area, row)) {
                detector.OnFighterEnter(*fighter);
            }
        }
    }
}

}  // namespace brevok::Gameplays
