/*
 * Subscribes to five events in Initialize and passes each on with a plain loop over the services.
 * The subscriptions capture this, so Dispose must run before the object is destroyed and while
 * both controllers still exist. The views are optional: with none, the services get the same
 * calls.
 */
#include "battle_rules/mechanics/common/BattleMechanicsSystem.h"

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"

namespace brevok::Gameplays::BattleMechanics {

// The services are plain pointers and not owned here; they must outlive this object.
BattleMechanicsSystem::BattleMechanicsSystem(std::vector<IBattleMechanicService*> services,
                                             ILevelController& levelController,
                                             GameplayStateController& gameplayStateController,
                                             BattleMechanicViews* views)
    : _services(std::move(services)),
      _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _views(views) {}

void BattleMechanicsSystem::Initialize() {
    _levelLoaded = _levelController.LevelLoaded.Subscribe([this](LevelInfo& level) { OnLevelLoaded(level); });
    _levelUnloaded = _levelController.LevelUnloaded.Subscribe(
        [this](const std::string& id, LevelInfo& level) { OnLevelUnloaded(id, level); });
    _levelChanged = _levelController.LevelChanged.Subscribe(
        [this](const std::string& id, LevelInfo& level) { OnLevelChanged(id, level); });
    _gameStarted = _gameplayStateController.GameStarted.Subscribe([this] { OnGameStarted(); });
    // The stop type is dropped, so services cannot tell one kind of stop from another.
    _gameStopped = _gameplayStateController.GameStopped.Subscribe(
        [this](StopType) { OnGameStopped(); });
}

void BattleMechanicsSystem::Dispose() {
    _levelController.LevelLoaded.Unsubscribe(_levelLoaded);
    _levelController.LevelUnloaded.Unsubscribe(_levelUnloaded);
    _levelController.LevelChanged.Unsubscribe(_levelChanged);
    _gameplayStateController.GameStarted.Unsubscribe(_gameStarted);
    _gameplayStateController.GameStopped.Unsubscribe(_gameStopped);
}

void BattleMechanicsSystem::GetActiveMechanics(std::vector<EBattleMechanicType>& list) const {
    for (IBattleMechanicService* service : _services) {
        if (service->IsActive()) {
            list.push_back(service->MechanicType());
        }
    }
}

// In BaseBattleMechanic this asks what the stage contains, while the overload above asks whether
// logics exist, so a stage that is not being played can be queried too.
void BattleMechanicsSystem::GetActiveMechanics(const Stage& stage, std::vector<EBattleMechanicType>& list) const {
    for (IBattleMechanicService* service : _services) {
        if (service->IsActiveOnStage(stage)) {
            list.push_back(service->MechanicType());
        }
    }
}

void BattleMechanicsSystem::OnLevelLoaded(LevelInfo& levelInfo) {
    // The level controller's loaded event carries no id; the changed event that follows at once does,
    // and both name the same level.
    _levelId = levelInfo.Name();
    // BaseBattleMechanic calls ContainsMechanic and CreateLogics inside LevelLoaded, so any view
    // they look up must exist by then.
    if (_views) {
        _views->Build(levelInfo);
    }
    for (IBattleMechanicService* service : _services) {
        service->LevelLoaded(_levelId, levelInfo);
    }
}

void BattleMechanicsSystem::OnLevelUnloaded(const std::string& levelId, LevelInfo& levelInfo) {
    for (IBattleMechanicService* service : _services) {
        service->LevelUnloaded(levelId, levelInfo);
    }
    // Release destroys the views, so it waits until the services have disposed their logics, which
    // may still hold pointers to them.
    if (_views) {
        _views->Release(levelInfo);
    }
}

// For BaseBattleMechanic services this is the second step of a load: LevelLoaded creates the
// logics, this initializes them.
void BattleMechanicsSystem::OnLevelChanged(const std::string& levelId, LevelInfo& levelInfo) {
    for (IBattleMechanicService* service : _services) {
        service->LevelChanged(levelId, levelInfo);
    }
}

void BattleMechanicsSystem::OnGameStarted() {
    for (IBattleMechanicService* service : _services) {
        service->GameStarted();
    }
}

// BaseBattleMechanic keeps its logics here, so a later start reaches the same ones.
void BattleMechanicsSystem::OnGameStopped() {
    for (IBattleMechanicService* service : _services) {
        service->GameStopped();
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
