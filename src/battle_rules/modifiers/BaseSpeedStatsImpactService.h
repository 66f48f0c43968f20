// What the slow-down and turbo rules share: at the pre-start of a battle of the service's kind one
// common impact multiplies every side's final Speed stat by the configured multiplier (a negative
// one acts as 0: fighters stand still); it goes at the battle's stop, its level's unload, the next
// battle's pre-start and dispose. The stats fold the live impacts afresh on every change, so taking
// a x0 impact away beside other Speed multipliers gives their product back exactly. Main thread
// only.
#pragma once

#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class BaseSpeedStatsImpactService : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    BaseSpeedStatsImpactService(const BaseSpeedStatsImpactService&) = delete;
    BaseSpeedStatsImpactService& operator=(const BaseSpeedStatsImpactService&) = delete;

    void Initialize() override;
    // Unsubscribes and removes the impact.
    void Dispose() override;

protected:
    BaseSpeedStatsImpactService(EBattleModifierType modifierType, float speedMultiplier,
                                const BattleModifierService& battleModifierService,
                                GameplayStateController& gameplayStateController,
                                ILevelController& levelController, StatsController& statsController);
    ~BaseSpeedStatsImpactService() override = default;

private:
    void OnGamePreStarted();
    void RemoveImpact() { _speedImpactHandle.Dispose(); }

    EBattleModifierType _modifierType;
    const BattleModifierService& _battleModifierService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    StatsController& _statsController;
    StatImpact _speedImpact;
    StatImpactHandle _speedImpactHandle;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
