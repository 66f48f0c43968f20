// The data of every card of the core-upgrades screen, in configured type order. Immutable once
// built; copies are cheap enough for a refresh (a handful of plain records).
#pragma once

#include <span>
#include <vector>

#include "core_upgrades/core/cards/CoreUpgradeData.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesViewData {
public:
    CoreUpgradesViewData() = default;
    explicit CoreUpgradesViewData(std::vector<CoreUpgradeData> upgrades) : _upgrades(std::move(upgrades)) {}

    [[nodiscard]] std::span<const CoreUpgradeData> Upgrades() const { return _upgrades; }
    // The first record of the type. A type with no record (a card template for a type the config
    // does not list) is logged and answered by an empty record of that type in state NONE, so the
    // card hides instead of reading past the data.
    [[nodiscard]] const CoreUpgradeData& GetUpgradeData(app::EUpgradeType upgradeType) const;

private:
    std::vector<CoreUpgradeData> _upgrades;
    mutable CoreUpgradeData _missing;
};

}  // namespace brevok::CoreUpgrades
