// What the meta controller reads of the role stats: the active role stat of an owner, in units of
// the upgrade's level-1 value. Bound by the role-stats service; faked in tests.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class IRoleStatsController {
public:
    virtual ~IRoleStatsController() = default;
    [[nodiscard]] virtual float GetActiveStatValue(app::PlayerType owner, app::EUpgradeType type) = 0;
};

}  // namespace brevok::Gameplays
