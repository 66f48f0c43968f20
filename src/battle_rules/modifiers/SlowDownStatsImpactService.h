// The slow down rule: a SLOW_DOWN battle multiplies every side's fighter speed by the config's multiplier
// (see BaseSpeedStatsImpactService). A config registered for the kind that is of another class
// throws std::logic_error from the constructor.
#pragma once

#include "battle_rules/modifiers/BaseSpeedStatsImpactService.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::BattleModifiers {

class SlowDownStatsImpactService final : public BaseSpeedStatsImpactService {
public:
    using Inject = platform::di::Inject<const BattleModifierService&, GameplayStateController&,
                                        ILevelController&, StatsController&>;
    SlowDownStatsImpactService(const BattleModifierService& battleModifierService,
                               GameplayStateController& gameplayStateController,
                               ILevelController& levelController, StatsController& statsController);
};

}  // namespace brevok::Gameplays::BattleModifiers
