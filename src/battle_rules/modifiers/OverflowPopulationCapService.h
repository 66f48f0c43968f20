// The overflow rule: from the pre-start of an OVERFLOW battle until it stops or its level unloads,
// every building with an owner has a hard cap at its limit (arrivals beyond it are lost), cut at
// once when ClampOnActivate, and a full one shows the lasting overflow effect. Neutral buildings
// are never capped; a building captured out of neutral becomes capped and one that turns neutral
// is uncapped and loses the effect. Without a config of its kind it never switches on. Main
// thread only.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class GameplayStateController;
class ILevelController;
class LevelInfo;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;
struct OverflowBattleModifierConfig;

class OverflowPopulationCapService final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattleModifierService&, GameplayStateController&,
                                        ILevelController&, BuildingsEventsBus&>;
    OverflowPopulationCapService(const BattleModifierService& battleModifierService,
                                 GameplayStateController& gameplayStateController,
                                 ILevelController& levelController, BuildingsEventsBus& buildingsEventsBus);
    OverflowPopulationCapService(const OverflowPopulationCapService&) = delete;
    OverflowPopulationCapService& operator=(const OverflowPopulationCapService&) = delete;

    void Initialize() override;
    // Unsubscribes, uncaps the current stage and switches every effect it showed off.
    void Dispose() override;

private:
    void OnGamePreStarted();
    void OnOwnerChanged(Building& building, app::PlayerType newOwner);
    void SetOverflowEffect(Building& building, bool isEnabled);
    // Uncaps the level's current stage (the current level when null) and switches every effect off.
    void SwitchOff(LevelInfo* level);

    const BattleModifierService& _battleModifierService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    BuildingsEventsBus& _buildingsEventsBus;
    const OverflowBattleModifierConfig* _config = nullptr;
    std::vector<Building*> _buildingsWithActiveOverflowEffect;
    bool _isClampOnActivate = false;
    bool _isOverflowActive = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
