/*
 * Fills the store's records from JSON, with one Load overload per record type. Each overload opens
 * a ContentReader on its object, reads the members by name and ends with Finish. Cost kinds and
 * badges arrive as text and are matched against known names; an unknown name is logged and leaves
 * the field as it was. Nested objects get readers of their own: a consumables item goes through
 * the product overload, and a daily slot's rewards are read one by one.
 */
#include "economy/store/StoreItemData.h"

#include "economy/content/ContentReader.h"

namespace brevok::Store {
namespace {

using Content::ContentReader;

// TryParseCostType searches only this table, so a cost kind added to the enum must be added here
// too before content can use it.
constexpr app::ECostType CostTypes[] = {
    app::ECostType::NONE,   app::ECostType::SOFT,   app::ECostType::REAL,
    app::ECostType::ADS,    app::ECostType::FREE,   app::ECostType::HARD,
    app::ECostType::SKIPIT, app::ECostType::SUPPLY, app::ECostType::WHEEL_TICKET};

void ReadCostType(ContentReader& reader, app::ECostType& type) {
    std::string name;
    // The parse runs only if the member was read, so a missing cost_type gives no warning here.
    // NONE is kept only because the records start with it; a record filled earlier would keep its
    // old value.
    if (reader.Read("cost_type", name) && !StoreItemDataLoader::TryParseCostType(name, type)) {
        reader.Warn("unknown cost_type '" + name + "'; NONE kept");
    }
}

void ReadBadge(ContentReader& reader, EStoreItemBadgeType& badge) {
    std::string name;
    if (!reader.Read("badge_type", name)) {
        return;
    }
    if (name == "BEST") {
        badge = EStoreItemBadgeType::BEST;
    } else if (name == "POPULAR") {
        // An explicit "NONE" passes without a warning and writes nothing, relying on the record's
        // default.
        badge = EStoreItemBadgeType::POPULAR;
    } else if (name != "NONE") {
        reader.Warn("unknown badge_type '" + name + "'; NONE kept");
    }
}

}  // namespace

// The match is exact, including case: "HARD" is found, "hard" is not. On failure type is left
// untouched, which the callers rely on to keep their default.
bool StoreItemDataLoader::TryParseCostType(std::string_view name, app::ECostType& type) {
    for (app::ECostType candidate : CostTypes) {
        if (app::CostTypeExtensions::MemberName(candidate) == name) {
            type = candidate;
            return true;
        }
    }
    return false;
}

void StoreItemDataLoader::Load(const nlohmann::ordered_json& json, const std::string& source,
                               StoreItemData& out) {
    ContentReader reader(json, "StoreItemData", source);
    reader.Read("item_id", out.ItemId);
    reader.Read("reward", out.Reward);
    ReadCostType(reader, out.CostType);
    reader.Read("price", out.Price);
    ReadBadge(reader, out.BadgeType);
    reader.Finish();
}

void StoreItemDataLoader::Load(const nlohmann::ordered_json& json, const std::string& source,
                               ProductStoreItemData& out) {
    ContentReader reader(json, "ProductStoreItemData", source);
    reader.Read("item_id", out.ItemId);
    reader.Read("reward", out.Reward);
    ReadCostType(reader, out.CostType);
    reader.Read("product_id", out.ProductId);
    ReadBadge(reader, out.BadgeType);
    reader.Finish();
}

void StoreItemDataLoader::Load(const nlohmann::ordered_json& json, const std::string& source,
                               ConsumablesStoreItemData& out) {
    ContentReader reader(json, "ConsumablesStoreItemData", source);
    reader.Read("level_number", out.LevelNumber);
    // Without an "item" member the level is still kept, and Item stays at its defaults.
    if (const auto* item = reader.Find("item")) {
        Load(*item, source, out.Item);
    }
    reader.Finish();
}

void StoreItemDataLoader::Load(const nlohmann::ordered_json& json, const std::string& source,
                               StoreBoosterItemData& out) {
    ContentReader reader(json, "StoreBoosterItemData", source);
    reader.Read("item_id", out.ItemId);
    reader.Read("booster_id", out.BoosterId);
    ReadCostType(reader, out.CostType);
    reader.Read("price", out.Price);
    reader.Finish();
}

void StoreItemDataLoader::Load(const nlohmann::ordered_json& json, const std::string& source,
                               DailySlotConfig& out) {
    ContentReader reader(json, "DailySlotConfig", source);
    reader.Read("item_id", out.ItemId);
    ReadCostType(reader, out.CostType);
    reader.Read("price", out.Price);
    // Missing rewards, or a value that is not an array, leave the list as it was. Entries are
    // appended, so out should be a fresh record; loading twice into the same one would double its
    // rewards.
    if (const auto* rewards = reader.Find("rewards"); rewards != nullptr && rewards->is_array()) {
        for (const auto& element : *rewards) {
            ContentReader entryReader(element, "DailySlotRewardEntry", source);
            DailySlotRewardEntry entry;
            std::string type;
            // An unknown type is logged, but the entry is still added with its target, weight and
            // amount.
            if (entryReader.Read("reward_type", type) &&
                !project::Rewards::RewardTypeExtensions::TryParse(type, entry.RewardType)) {
                entryReader.Warn("unknown reward_type '" + type + "'");
            }
            entryReader.Read("target", entry.Target);
            entryReader.Read("weight", entry.Weight);
            entryReader.Read("amount", entry.Amount);
            entryReader.Finish();
            out.Rewards.push_back(std::move(entry));
        }
    }
    reader.Finish();
}

}  // namespace brevok::Store
