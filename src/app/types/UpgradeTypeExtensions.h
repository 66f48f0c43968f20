// Read-only sets of the upgrade types, for loops over every stat an upgrade touches.
//
// The sets are constants; references to them are valid for the process. Any thread.
#pragma once

#include <array>

#include "app/types/EUpgradeType.h"

namespace app {

class UpgradeTypeExtensions {
public:
    // Every value in value order, None first.
    static constexpr std::array<EUpgradeType, 6> ALL_UPGRADES{
        EUpgradeType::None,  EUpgradeType::Limit, EUpgradeType::Start,
        EUpgradeType::Spawn, EUpgradeType::Speed, EUpgradeType::DuplicateOnSpawn};
    // ALL_UPGRADES without None.
    static constexpr std::array<EUpgradeType, 5> USED_UPGRADES{EUpgradeType::Limit, EUpgradeType::Start,
                                                               EUpgradeType::Spawn, EUpgradeType::Speed,
                                                               EUpgradeType::DuplicateOnSpawn};
    // The types the player buys levels of, in shop order.
    static constexpr std::array<EUpgradeType, 3> UPGRADABLE_UPGRADES{EUpgradeType::Start, EUpgradeType::Spawn,
                                                                     EUpgradeType::Limit};
};

}  // namespace app
