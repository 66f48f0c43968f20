// Hands the level controller's and the battle's events to every mechanic service, in binding order,
// and answers which mechanics the current stage or a given stage holds. Before the services hear of
// a loaded level it builds the level's mechanic views; after they let go of an unloaded one it frees
// them. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "battle_rules/mechanics/common/EBattleMechanicType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class LevelInfo;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;
class IBattleMechanicService;

class BattleMechanicsSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<std::vector<IBattleMechanicService*>, ILevelController&,
                                        GameplayStateController&, BattleMechanicViews*>;
    BattleMechanicsSystem(std::vector<IBattleMechanicService*> services, ILevelController& levelController,
                          GameplayStateController& gameplayStateController, BattleMechanicViews* views = nullptr);
    BattleMechanicsSystem(const BattleMechanicsSystem&) = delete;
    BattleMechanicsSystem& operator=(const BattleMechanicsSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Appends the type of every service active on the current stage, in service order; the list is
    // not cleared first.
    void GetActiveMechanics(std::vector<EBattleMechanicType>& list) const;
    // The same for the services that the given stage carries.
    void GetActiveMechanics(const Stage& stage, std::vector<EBattleMechanicType>& list) const;

private:
    void OnLevelLoaded(LevelInfo& levelInfo);
    void OnLevelUnloaded(const std::string& levelId, LevelInfo& levelInfo);
    void OnLevelChanged(const std::string& levelId, LevelInfo& levelInfo);
    void OnGameStarted();
    void OnGameStopped();

    std::vector<IBattleMechanicService*> _services;
    ILevelController& _levelController;
    GameplayStateController& _gameplayStateController;
    BattleMechanicViews* _views = nullptr;
    std::string _levelId;
    platform::SubscriptionId _levelLoaded = 0;
    platform::SubscriptionId _levelUnloaded = 0;
    platform::SubscriptionId _levelChanged = 0;
    platform::SubscriptionId _gameStarted = 0;
    platform::SubscriptionId _gameStopped = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
