// The inventory's fixed order of skins: unlocked before locked, then by rarity from COMMON to
// LEGENDARY, then by the player level that unlocks them; elements equal on all three keep their
// input order (for a tab, the skins collection's order).
#pragma once

#include <algorithm>
#include <vector>

#include "skins/inventory/SkinData.h"

namespace brevok::Inventory {

class InventorySkinDataSorting {
public:
    // True when a goes before b.
    [[nodiscard]] static bool Precedes(const SkinData& a, const SkinData& b) {
        if (a.IsUnlocked != b.IsUnlocked) {
            return a.IsUnlocked;
        }
        const int rarityA =
            static_cast<int>(a.Skin != nullptr ? a.Skin->Rarity() : Skins::ERarityType::COMMON);
        const int rarityB =
            static_cast<int>(b.Skin != nullptr ? b.Skin->Rarity() : Skins::ERarityType::COMMON);
        if (rarityA != rarityB) {
            return rarityA < rarityB;
        }
        return a.PlayerLevelUnlock < b.PlayerLevelUnlock;
    }

    // The elements in inventory order, by the SkinData that selector gives for each (a const
    // SkinData& from a const T&).
    template <class T, class Selector>
    [[nodiscard]] static std::vector<T> OrderByInventorySort(std::vector<T> items, Selector selector) {
        std::stable_sort(items.begin(), items.end(),
                         [&selector](const T& a, const T& b) { return Precedes(selector(a), selector(b)); });
        return items;
    }
};

}  // namespace brevok::Inventory
