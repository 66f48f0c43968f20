// What the battle asks of the meta game for a stat: the owner's value from upgrades and skins,
// before any battle impact. Bound in the composition over the meta
// controller; faked in tests.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

class IMetaController {
public:
    virtual ~IMetaController() = default;
    [[nodiscard]] virtual float GetStatValue(app::PlayerType owner, app::EUpgradeType kind) = 0;
};

}  // namespace brevok::Gameplays
