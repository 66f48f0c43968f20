/*
 * Picks the consumables product for a player level and checks the list that this choice depends
 * on. The lookup trusts the list to be in ascending level order; SetBalance does not sort it, and
 * ReportGaps only logs what it finds.
 */
#include "economy/store/StoreGroupConfigs.h"

#include "platform/core/Log.h"

namespace brevok::Store {

const ProductStoreItemData* ConsumablesStoreGroupConfig::GetItemForLevel(int levelNumber) const {
    // Walking from the end makes the first match the highest starting level. With items starting
    // at 1, 10 and 20, level 15 skips 20 and returns the item for 10; of two items with the same
    // level, the later wins.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (item->LevelNumber <= levelNumber) {
            return &item->Item;
        }
    }
    platform::Log::Error("ConsumablesStoreGroupConfig", "GetItemForLevel",
                         "No item configured for level '" + std::to_string(levelNumber) + "'");
    // The pointer leads into _items, so it must not be kept across a SetBalance.
    return _items.empty() ? nullptr : &_items.front().Item;
}

bool ConsumablesStoreGroupConfig::ReportGaps(const std::string& source) const {
    if (_items.empty()) {
        platform::Log::Error("ConsumablesStoreGroupConfig", "Load",
                             source + ": the consumables group has no items");
        return false;
    }
    bool whole = true;
    for (std::size_t i = 1; i < _items.size(); ++i) {
        if (_items[i].LevelNumber < _items[i - 1].LevelNumber) {
            platform::Log::Error("ConsumablesStoreGroupConfig", "Load",
                                 source + ": consumables items are not in ascending level order");
            whole = false;
            break;
        }
    }
    if (_items.front().LevelNumber > 1) {
        platform::Log::Warning("ConsumablesStoreGroupConfig", "Load",
                               source + ": levels below " + std::to_string(_items.front().LevelNumber) +
                                   " have no consumables item; the first item stands in for them");
        whole = false;
    }
    return whole;
}

}  // namespace brevok::Store
