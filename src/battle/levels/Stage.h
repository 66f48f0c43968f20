// One stage of a level: its buildings in template order and its spawn points. Owns its buildings;
// the list is fixed for the stage's life. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "battle/levels/CameraSettings.h"
#include "battle/levels/LevelTutorialData.h"
#include "battle/buildings/MechanicsSettings.h"
#include "battle/levels/SpawnPoint.h"
#include "battle/state/StageState.h"
#include "battle/stats/StatImpact.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class BattleRandom;
class Building;

class Stage {
public:
    using StageState = brevok::Gameplays::StageState;

    Stage(CameraSettings camera, bool hasCustomTutorial, std::vector<std::unique_ptr<Building>> buildings,
          std::vector<SpawnPoint> spawns, Building* overrideTutorialBuilding);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    [[nodiscard]] std::span<Building* const> Buildings() const { return _buildingList; }
    [[nodiscard]] int BuildingsCount() const { return static_cast<int>(_buildingList.size()); }
    [[nodiscard]] int SpawnsCount() const { return static_cast<int>(_spawns.size()); }
    [[nodiscard]] const std::vector<SpawnPoint>& Spawns() const { return _spawns; }
    [[nodiscard]] bool HasCustomTutorial() const { return _hasCustomTutorial; }
    [[nodiscard]] Building* OverrideTutorialBuilding() const { return _overrideTutorialBuilding; }
    [[nodiscard]] const CameraSettings& CurrentCameraSettings() const { return _cameraSettings; }

    // Every building gets its state.
    void SetupStageState(StageState state);
    // Captured buildings go to the player, the others to nobody. Throws std::out_of_range naming
    // "type" for a value outside the three states.
    void SetStartOwners(StageState state);
    // Only the current stage activates its buildings and raises StateChanged(true).
    void ChangeStageActiveState(StageState state);
    // Shows the buildings of the current stage; hides any stage's when isVisible is false.
    void ChangeStageVisibleState(StageState state, bool isVisible);
    // Places the player and up to bots.size() bots on the spawn points, in an order drawn from random.
    void SelectSpawns(std::vector<app::PlayerType> bots, BattleRandom& random);
    // The stage's common impact: fighter speed times the first building's scale.
    [[nodiscard]] std::vector<StatImpact> GetImpacts() const;
    // The first player building in template order, or null.
    [[nodiscard]] Building* GetFirstPlayerBuilding() const;
    // The override when set, else the neutral building nearest the first player building (the
    // earlier on a tie); null when there is no player or no neutral building.
    [[nodiscard]] Building* GetNearestTutorialBuilding() const;
    // Pops in every building that has an owner.
    void ShowCurrentBuildings();
    // The stage's level tutorial bound to its buildings; null when it has none.
    [[nodiscard]] const LevelTutorialData* TutorialData() const {
        return _tutorialData.TutorialSteps.empty() ? nullptr : &_tutorialData;
    }
    // Binds the template's tutorial to this stage's buildings by name (names were checked on load).
    void SetTutorial(const LevelTutorialTemplate& tutorial);
    // The speed zones the template places on the stage, as read.
    [[nodiscard]] const std::vector<SpeedZoneSettings>& SpeedZones() const { return _speedZones; }
    void SetSpeedZones(std::vector<SpeedZoneSettings> zones) { _speedZones = std::move(zones); }
    // The stage's building of that name; null for none.
    [[nodiscard]] Building* FindBuilding(std::string_view name) const;

    platform::Event<bool> StateChanged;

private:
    CameraSettings _cameraSettings;
    bool _hasCustomTutorial = false;
    std::vector<std::unique_ptr<Building>> _buildings;
    std::vector<Building*> _buildingList;
    std::vector<SpawnPoint> _spawns;
    Building* _overrideTutorialBuilding = nullptr;
    LevelTutorialData _tutorialData;
    std::vector<SpeedZoneSettings> _speedZones;
};

}  // namespace brevok::Gameplays
