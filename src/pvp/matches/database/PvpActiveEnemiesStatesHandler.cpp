/*
 * Translates building and forces events of the current stage into BuildingCaptured, Killed and
 * Died. A level change moves the building subscriptions to the new stage, and unloading or
 * destroying the level drops them. They are kept in _watched, apart from the level and forces
 * subscriptions, because they change with each stage.
 */
#include "pvp/matches/database/PvpActiveEnemiesStatesHandler.h"

#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"

namespace brevok::Pvp {

PvpActiveEnemiesStatesHandler::PvpActiveEnemiesStatesHandler(Gameplays::ILevelController& levels,
                                                             Gameplays::ForcesBalance& forces)
    : _levels(levels), _forces(forces) {}

void PvpActiveEnemiesStatesHandler::Initialize() {
    _subscriptions.Add(_levels.LevelChanged, [this](const std::string&, Gameplays::LevelInfo& level) {
        if (Gameplays::Stage* stage = level.CurrentStage(); stage != nullptr) {
            SetCurrentLevelStage(*stage);
        }
    });
    _subscriptions.Add(_levels.LevelUnloaded,
                       [this](const std::string&, Gameplays::LevelInfo&) { UnwatchBuildings(); });
    _subscriptions.Add(_levels.LevelDestroyed, [this] { UnwatchBuildings(); });
    _subscriptions.Add(_forces.PlayerDied, [this](app::PlayerType owner) { Died.Invoke(owner); });
}

void PvpActiveEnemiesStatesHandler::Dispose() {
    UnwatchBuildings();
    _subscriptions.Clear();
}

void PvpActiveEnemiesStatesHandler::SetCurrentLevelStage(Gameplays::Stage& stage) {
    // Drops the earlier subscriptions first; otherwise setting the same stage twice would raise
    // each capture twice.
    UnwatchBuildings();
    for (Gameplays::Building* building : stage.Buildings()) {
        const platform::SubscriptionId id = building->OwnerChanged.Subscribe(
            [this](Gameplays::Building&, app::PlayerType newOwner, app::PlayerType previousOwner) {
                BuildingCaptured.Invoke(newOwner, previousOwner);
                // Asked after the capture is announced, so BuildingCaptured precedes Killed. The
                // new owner counts as the killer if the previous one is no longer alive at that
                // moment.
                if (!_forces.IsPlayerAlive(previousOwner)) {
                    Killed.Invoke(newOwner, previousOwner);
                }
            });
        _watched.push_back({building, id});
    }
}

// Uses the stored building pointers, so the buildings must still exist. Clearing the list makes a
// repeated call harmless.
void PvpActiveEnemiesStatesHandler::UnwatchBuildings() {
    for (const Watched& watched : _watched) {
        watched.building->OwnerChanged.Unsubscribe(watched.id);
    }
    _watched.clear();
}

}  // namespace brevok::Pvp
