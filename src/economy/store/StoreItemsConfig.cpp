/*
 * Builds the whole assortment from one JSON object. Load hands each group's member to ReadGroup,
 * which sets the group id and fills the list through ReadItems, where the item type selects the
 * matching StoreItemDataLoader overload. A missing group only logs a warning, so a config is
 * returned even when some groups are empty.
 */
#include "economy/store/StoreItemsConfig.h"

#include <type_traits>

#include "economy/content/ContentReader.h"

namespace brevok::Store {
namespace {

using Content::ContentReader;

// A missing list, or one that is not an array, gives an empty vector. Items keep their order in
// the JSON, which the consumables lookup depends on.
template <class TItem>
std::vector<TItem> ReadItems(ContentReader& group, const char* name, const std::string& source) {
    std::vector<TItem> items;
    if (const auto* list = group.Find(name); list != nullptr && list->is_array()) {
        for (const auto& element : *list) {
            TItem item;
            StoreItemDataLoader::Load(element, source, item);
            items.push_back(std::move(item));
        }
    }
    return items;
}

template <class TGroup>
void ReadGroup(ContentReader& root, const char* name, const std::string& source, TGroup& group) {
    const auto* json = root.Find(name);
    if (json == nullptr) {
        root.Warn(std::string("group '") + name + "' is missing; it stays empty");
        return;
    }
    // The group's name is added to the source so that messages tell groups apart, as in "<source>:
    // boosters".
    ContentReader reader(*json, "StoreItemsConfig", source + ": " + name);
    std::string groupId;
    reader.Read("group_id", groupId);
    group.SetGroupId(groupId);
    // The branch must be resolved at compile time: the daily group has Slots() rather than
    // Items(), so the other branch would not compile for it.
    if constexpr (std::is_same_v<TGroup, DailySlotsStoreGroupConfig>) {
        std::string cost;
        if (reader.Read("refresh_cost_type", cost)) {
            app::ECostType type = app::ECostType::NONE;
            // A name that does not parse leaves the group's own default, NONE.
            if (StoreItemDataLoader::TryParseCostType(cost, type)) {
                group.SetRefreshCostType(type);
            }
        }
        group.SetBalance(ReadItems<DailySlotConfig>(reader, "slots", source));
    } else {
        using Item = typename std::decay_t<decltype(group.Items())>::value_type;
        group.SetBalance(ReadItems<Item>(reader, "items", source));
    }
    reader.Finish();
}

}  // namespace

StoreItemsConfig StoreItemsConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    StoreItemsConfig config;
    const std::string text(source);
    ContentReader root(json, "StoreItemsConfig", text);
    ReadGroup(root, "starter_packs", text, config._starterPacks);
    ReadGroup(root, "daily_slots", text, config._dailySlots);
    ReadGroup(root, "boosters", text, config._boosters);
    ReadGroup(root, "hard_packs", text, config._hardPacks);
    ReadGroup(root, "soft_packs", text, config._softPacks);
    ReadGroup(root, "skipit_packs", text, config._skipitPacks);
    ReadGroup(root, "supply_packs", text, config._supplyPacks);
    ReadGroup(root, "consumables", text, config._consumables);
    root.Finish();
    // Must come after the consumables are read above. It only logs, so a list with gaps is still
    // returned.
    config._consumables.ReportGaps(text);
    return config;
}

// The pointers lead into this object: they are valid only while it lives, and a copy of the config
// has groups of its own.
std::array<IStoreGroupConfig*, 8> StoreItemsConfig::GetGroupConfigs() {
    return {&_starterPacks, &_dailySlots,  &_boosters,    &_hardPacks,
            &_softPacks,    &_skipitPacks, &_supplyPacks, &_consumables};
}

}  // namespace brevok::Store
