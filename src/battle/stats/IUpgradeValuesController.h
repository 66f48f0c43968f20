// What the meta controller reads of the upgrades: an owner's current level of a stat and the stat's
// value at a level. Bound by the upgrades service; faked in tests.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class IUpgradeValuesController {
public:
    virtual ~IUpgradeValuesController() = default;
    [[nodiscard]] virtual int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) = 0;
    [[nodiscard]] virtual float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) = 0;

    // The value of the owner's current level of the stat.
    [[nodiscard]] float GetCurrentUpgradeValue(app::PlayerType owner, app::EUpgradeType type) {
        return GetUpgradeValue(owner, type, GetUpgradeLevel(owner, type));
    }
};

}  // namespace brevok::Gameplays
