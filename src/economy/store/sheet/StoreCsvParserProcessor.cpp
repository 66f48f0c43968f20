/*
 * Moves parsed sheet rows into the two configs that the derived class supplies through its
 * getters. TryProcess applies the config page first and then hands each remaining page to its own
 * parser, turning an exception from those into a logged error and a false result. Nothing is
 * rolled back on failure.
 */
#include "economy/store/sheet/StoreCsvParserProcessor.h"

#include <exception>
#include <string>

#include "economy/store/ExtraItemsConfig.h"
#include "platform/core/Log.h"

namespace brevok::Store {

platform::Task<bool> BaseStoreParsingProcessor::TryProcess(StoreSheetContainer& container) {
    // Outside the try and without influence on the result: an empty config page only logs a
    // warning, and processing can still return true.
    TryParseConfigSheet(container);
    try {
        ParseGroups(container);
    } catch (const std::exception& error) {
        platform::Log::Error("BaseStoreParsingProcessor", "TryProcess", error.what());
        co_return false;
    }
    co_return true;
}

void BaseStoreParsingProcessor::TryParseConfigSheet(const StoreSheetContainer& container) {
    if (container.config.empty()) {
        platform::Log::Warning("BaseStoreParsingProcessor", "TryParseConfigSheet",
                               "Config sheet is not valid");
        return;
    }
    GetExtraItemsConfig().SetBadgeForItemsByAds(container.config.front().badge_for_extra_items_by_ads);
}

void BaseStoreParsingProcessor::ParseGroups(const StoreSheetContainer& container) {
    StoreItemsConfig& config = GetStoreItemsConfig();
    _starterPacks.TryParse(container.starter_packs, config);
    _dailySlots.TryParse(container.daily_slots, config);
    _boosters.TryParse(container.boosters, config);
    _hardPacks.TryParse(container.hard_packs, config);
    _softPacks.TryParse(container.soft_packs, config);
    _supplyPacks.TryParse(container.supply_packs, config);
    _skipitPacks.TryParse(container.skipit_packs, config);
    _consumables.TryParse(container.consumables, config);
    // The extra items go to their own config, the same one that received the ads badge setting;
    // the pages above share the store items config.
    _extraItems.TryParse(container.extra_items, GetExtraItemsConfig());
}

}  // namespace brevok::Store
