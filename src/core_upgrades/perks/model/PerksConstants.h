// The perk tree's fixed sizes and the upgrade types it offers, in the order every walk over them
// follows. Compile-time constants; any thread.
#pragma once

#include <array>
#include <cstddef>

#include "app/types/EUpgradeType.h"
#include "app/types/UpgradeTypeExtensions.h"

namespace brevok::CoreUpgrades::Perks {

struct PerksConstants {
    // Rows in the list; also the level bound of the perks notification.
    static constexpr int MAX_COUNT = 100000;
    // Perk rows (levels) per block.
    static constexpr int PERK_BLOCK_LEVEL_INTERVAL = 5;
    // Rows per block, its blocker row included.
    static constexpr int LEVELS_WITH_BLOCKER_INTERVAL = 6;
    // Levels start at 1, row indexes at 0.
    static constexpr int LEVEL_OFFSET = 1;

    // The tree's types: Start, Spawn, Limit.
    static constexpr std::array<app::EUpgradeType, 3> TYPES = app::UpgradeTypeExtensions::UPGRADABLE_UPGRADES;
    static constexpr std::size_t TYPE_COUNT = TYPES.size();

    // The position of type in TYPES; TYPE_COUNT for a type the tree does not offer.
    [[nodiscard]] static constexpr std::size_t SlotOf(app::EUpgradeType type) {
        for (std::size_t slot = 0; slot < TYPE_COUNT; ++slot) {
            if (TYPES[slot] == type) {
                return slot;
            }
        }
        return TYPE_COUNT;
    }
};

}  // namespace brevok::CoreUpgrades::Perks
