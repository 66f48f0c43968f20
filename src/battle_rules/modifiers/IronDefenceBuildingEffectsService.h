// The iron-defence look: from the pre-start of an IRON_DEFENCE battle until it stops or its level
// unloads, every building the defence protects (owned ones, and neutral ones with WorkOnNeutrals)
// shows the lasting iron-defence effect; a captured building gains or loses it as it stops or
// starts being neutral. Each building's effect is switched only on a real change. A config
// registered for the kind that is of another class throws std::logic_error from the constructor.
// Main thread only.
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
struct IronDefenceBattleModifierConfig;

class IronDefenceBuildingEffectsService final : public platform::di::IInitializable,
                                                public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattleModifierService&, GameplayStateController&,
                                        ILevelController&, BuildingsEventsBus&>;
    IronDefenceBuildingEffectsService(const BattleModifierService& battleModifierService,
                                      GameplayStateController& gameplayStateController,
                                      ILevelController& levelController,
                                      BuildingsEventsBus& buildingsEventsBus);
    IronDefenceBuildingEffectsService(const IronDefenceBuildingEffectsService&) = delete;
    IronDefenceBuildingEffectsService& operator=(const IronDefenceBuildingEffectsService&) = delete;

    void Initialize() override;
    // Unsubscribes and switches every effect it showed off.
    void Dispose() override;

private:
    [[nodiscard]] bool ShouldShow(const Building& building, bool isEnabled) const;
    void Apply(Building& building, bool isEnabled);
    void OnGamePreStarted();
    // Switches off on the level's current stage (the current level when null), then whatever is left.
    void SwitchOff(LevelInfo* level);

    const BattleModifierService& _battleModifierService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    BuildingsEventsBus& _buildingsEventsBus;
    const IronDefenceBattleModifierConfig& _config;
    std::vector<Building*> _buildingsWithActiveIronDefenceEffect;
    bool _isIronDefenceActive = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
