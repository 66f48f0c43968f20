// Runs every building's production once a battle step for the loaded level's current stage. It keeps a view of the stage's building list taken at level load, so the frame walks a
// plain list: no lookups, no allocation. Main thread only.
#pragma once

#include <span>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;
class ILevelController;
class LevelInfo;

class PopulationProductionSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<ILevelController*>;
    explicit PopulationProductionSystem(ILevelController* levelController)
        : _levelController(levelController) {}
    PopulationProductionSystem(const PopulationProductionSystem&) = delete;
    PopulationProductionSystem& operator=(const PopulationProductionSystem&) = delete;

    // Follows the level controller's loads and unloads.
    void Initialize() override;
    void Dispose() override;
    // Every building of the stage produces what is due (the battle step's production phase).
    void Step();

    // Produces for level's current stage from now on; null stops producing. The level must outlive
    // its use here (the level controller unloads it through LevelUnloaded first).
    void SetLevel(LevelInfo* level);

private:
    ILevelController* _levelController = nullptr;
    std::span<Building* const> _buildings;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
