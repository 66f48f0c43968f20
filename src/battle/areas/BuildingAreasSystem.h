// The battle's collider world and the area detectors of the loaded level's current stage. Each
// battle step (after the fighters' colliders moved) it steps the world and hands every trigger
// contact to its building's detector; fighters' colliders carry their Fighter as user data and the
// tag "fighter" on BuildingAreaFightersDetector::FighterLayer. Plain data for the level's life,
// made at level load and dropped at unload. The step allocates nothing. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/physics2d/Physics2d.h"

namespace brevok::Gameplays {

class BuildingAreaFightersDetector;
class BuildingsEventsBus;
class ILevelController;
class LevelInfo;

class BuildingAreasSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BuildingsEventsBus&, ILevelController*>;
    BuildingAreasSystem(BuildingsEventsBus& buildingsEvents, ILevelController* levelController);
    ~BuildingAreasSystem();
    BuildingAreasSystem(const BuildingAreasSystem&) = delete;
    BuildingAreasSystem& operator=(const BuildingAreasSystem&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Steps the world and hands its contacts to the detectors (the battle step's areas phase).
    void Step();

    // Makes the areas of level's current stage (null drops them). The level must outlive its use here.
    void SetLevel(LevelInfo* level);
    [[nodiscard]] platform::PhysicsWorld& World() { return _world; }
    [[nodiscard]] const std::vector<std::unique_ptr<BuildingAreaFightersDetector>>& Detectors() const {
        return _detectors;
    }

private:
    BuildingsEventsBus& _buildingsEvents;
    ILevelController* _levelController = nullptr;
    platform::PhysicsWorld _world;
    std::vector<std::unique_ptr<BuildingAreaFightersDetector>> _detectors;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
