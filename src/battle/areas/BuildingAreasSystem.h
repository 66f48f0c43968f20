// The battle's collider world and the area detectors of the loaded level's current stage. Each
// battle step (after movement and collisions) it reads the fighter store's live rows: a row whose
// circle overlaps an active building's area enters it, a detected fighter whose circle no longer
// does leaves it. It also steps the world and hands every trigger contact to its building's
// detector, for colliders added to the world directly (their Fighter as user data, the tag
// "fighter" on BuildingAreaFightersDetector::FighterLayer). Plain data for the level's life, made
// at level load and dropped at unload. The step allocates nothing once the detectors' sets have
// grown. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/physics2d/Physics2d.h"

namespace brevok::Gameplays {

class BuildingAreaFightersDetector;
class FightersSpawner;
class BuildingsEventsBus;
class ILevelController;
class LevelInfo;

class BuildingAreasSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BuildingsEventsBus&, ILevelController*, FightersSpawner*>;
    // Without fighters (a test's partial battle) only the world's contacts are read.
    BuildingAreasSystem(BuildingsEventsBus& buildingsEvents, ILevelController* levelController,
                        FightersSpawner* fighters = nullptr);
    ~BuildingAreasSystem();
    BuildingAreasSystem(const BuildingAreasSystem&) = delete;
    BuildingAreasSystem& operator=(const BuildingAreasSystem&) = delete;

    void Initialize() override;
    void Dispose() override;
    // The fighters' rows, then the world's contacts, to the detectors (the battle step's areas phase).
    void Step();

    // Makes the areas of level's current stage (null drops them). The level must outlive its use here.
    void SetLevel(LevelInfo* level);
    [[nodiscard]] platform::PhysicsWorld& World() { return _world; }
    [[nodiscard]] const std::vector<std::unique_ptr<BuildingAreaFightersDetector>>& Detectors() const {
        return _detectors;
    }

private:
    // An area as a circle, fixed for the stage (buildings do not move).
    struct Area {
        glm::vec2 Center{0.0f, 0.0f};
        float Radius = 0.0f;
    };

    void StepRows();

    BuildingsEventsBus& _buildingsEvents;
    ILevelController* _levelController = nullptr;
    FightersSpawner* _fighters = nullptr;
    std::vector<Area> _areas;
    platform::PhysicsWorld _world;
    std::vector<std::unique_ptr<BuildingAreaFightersDetector>> _detectors;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
