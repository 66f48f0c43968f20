// The hub the perk widgets send their buy clicks to: a type and how the player pays. One per app;
// main thread.
#pragma once

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"

namespace brevok::CoreUpgrades::Perks {

class PerksUpgradeButtonClickHandler final {
public:
    PerksUpgradeButtonClickHandler() = default;
    PerksUpgradeButtonClickHandler(const PerksUpgradeButtonClickHandler&) = delete;
    PerksUpgradeButtonClickHandler& operator=(const PerksUpgradeButtonClickHandler&) = delete;

    // Raises UpgradeButtonClicked with both values.
    void RaiseUpgradeButtonClickedEvent(app::EUpgradeType type, app::ECostType costType) {
        UpgradeButtonClicked.Invoke(type, costType);
    }

    platform::Event<app::EUpgradeType, app::ECostType> UpgradeButtonClicked;
};

}  // namespace brevok::CoreUpgrades::Perks
