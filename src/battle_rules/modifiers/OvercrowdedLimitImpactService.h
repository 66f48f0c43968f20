// The overcrowded rule: at the pre-start of an OVERCROWDED battle every side's Limit stat is brought
// to the configured limit (a negative one acts as 0) by one sum impact per side whose Limit differs,
// and, with ClampOnActivate, every building of the stage holding more loses the excess at once. The
// impacts go at the battle's stop, its level's unload, the next battle's pre-start and dispose. A
// config registered for the kind that is of another class throws std::logic_error from the
// constructor. Main thread only.
#pragma once

#include <array>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class OvercrowdedLimitImpactService final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<const BattleModifierService&, GameplayStateController&,
                                        ILevelController&, StatsController&>;
    OvercrowdedLimitImpactService(const BattleModifierService& battleModifierService,
                                  GameplayStateController& gameplayStateController,
                                  ILevelController& levelController, StatsController& statsController);
    OvercrowdedLimitImpactService(const OvercrowdedLimitImpactService&) = delete;
    OvercrowdedLimitImpactService& operator=(const OvercrowdedLimitImpactService&) = delete;

    void Initialize() override;
    // Unsubscribes and removes the impacts.
    void Dispose() override;

private:
    void OnGamePreStarted();
    void RemoveImpacts();

    const BattleModifierService& _battleModifierService;
    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    StatsController& _statsController;
    int _targetLimit = 0;
    bool _isClampOnActivate = false;
    // By owner index; a disposed handle where the owner needed none.
    std::array<StatImpactHandle, app::PlayerTypeExtensions::PLAYERS_COUNT> _limitImpactHandles;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
