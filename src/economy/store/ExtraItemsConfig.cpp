/*
 * Turns the extra items JSON into groups of items and looks groups up by id. Loading is tolerant:
 * an unknown type name is reported as a warning and its item is still added, so one bad entry does
 * not cost the rest of the config.
 */
#include "economy/store/ExtraItemsConfig.h"

#include "economy/content/ContentReader.h"
#include "economy/store/StoreItemData.h"

namespace brevok::Store {

ExtraItemsConfig ExtraItemsConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    using Content::ContentReader;
    ExtraItemsConfig config;
    const std::string text(source);
    ContentReader root(json, "ExtraItemsConfig", text);
    root.Read("badge_for_items_by_ads", config._badgeForItemsByAds);
    // Without a "groups" array the config simply has no groups; no exception is thrown here.
    if (const auto* groups = root.Find("groups"); groups != nullptr && groups->is_array()) {
        for (const auto& groupJson : *groups) {
            ContentReader groupReader(groupJson, "ExtraItemsConfig", text);
            ExtraItemsGroupConfig group;
            groupReader.Read("id", group.Id);
            if (const auto* items = groupReader.Find("items"); items != nullptr && items->is_array()) {
                for (const auto& itemJson : *items) {
                    // The group's id goes into the source text so that a warning tells which group
                    // the item is in; "id" therefore has to be read before the items.
                    ContentReader itemReader(itemJson, "ExtraStoreItemData", text + ": " + group.Id);
                    ExtraStoreItemData item;
                    std::string name;
                    // The name is parsed only if it was read, so an absent field does not also
                    // cause an unknown-name warning. The same buffer serves cost_type below.
                    if (itemReader.Read("reward_type", name) &&
                        !project::Rewards::RewardTypeExtensions::TryParse(name, item.RewardType)) {
                        itemReader.Warn("unknown reward_type '" + name + "'");
                    }
                    itemReader.Read("reward_id", item.RewardId);
                    itemReader.Read("reward_amount", item.RewardAmount);
                    if (itemReader.Read("cost_type", name) &&
                        !StoreItemDataLoader::TryParseCostType(name, item.CostType)) {
                        itemReader.Warn("unknown cost_type '" + name + "'");
                    }
                    itemReader.Read("cost_value", item.CostValue);
                    itemReader.Finish();
                    group.Items.push_back(std::move(item));
                }
            }
            groupReader.Finish();
            // An empty group is warned about but kept: FindGroup still returns it, and callers
            // have to handle a group with zero items.
            if (group.Items.empty()) {
                groupReader.Warn("extra items group '" + group.Id + "' has no items");
            }
            config._groups.push_back(std::move(group));
        }
    }
    root.Finish();
    return config;
}

// With a repeated id the first group wins. The pointer refers into _groups, so it must not be held
// across SetBalance, which replaces that vector.
const ExtraItemsGroupConfig* ExtraItemsConfig::FindGroup(std::string_view groupId) const {
    for (const ExtraItemsGroupConfig& group : _groups) {
        if (group.Id == groupId) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace brevok::Store
