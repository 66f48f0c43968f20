// The store's item records, plain values filled from assets/configs/store_items.json and then from
// the store sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/ECostType.h"
#include "battle/rewards/ERewardType.h"
#include "economy/store/EStoreItemBadgeType.h"

namespace brevok::Store {

// An item sold for a currency; what Reward counts depends on the group.
struct StoreItemData {
    std::string ItemId;
    int Reward = 0;
    app::ECostType CostType = app::ECostType::NONE;
    int Price = 0;
    EStoreItemBadgeType BadgeType = EStoreItemBadgeType::NONE;
};

// An item sold as an in-app product; what it grants comes from the product's payouts.
struct ProductStoreItemData {
    std::string ItemId;
    int Reward = 0;
    app::ECostType CostType = app::ECostType::NONE;
    std::string ProductId;
    EStoreItemBadgeType BadgeType = EStoreItemBadgeType::NONE;
};

// A consumables product that applies from an absolute level number on.
struct ConsumablesStoreItemData {
    int LevelNumber = 0;
    ProductStoreItemData Item;
};

// A booster slot of the store.
struct StoreBoosterItemData {
    std::string ItemId;
    std::string BoosterId;
    app::ECostType CostType = app::ECostType::NONE;
    int Price = 0;
};

// One weighted reward of a daily slot.
struct DailySlotRewardEntry {
    project::Rewards::ERewardType RewardType = project::Rewards::ERewardType::NONE;
    std::string Target;
    int Weight = 0;
    int Amount = 0;
};

struct DailySlotConfig {
    std::string ItemId;
    app::ECostType CostType = app::ECostType::NONE;
    int Price = 0;
    std::vector<DailySlotRewardEntry> Rewards;
};

class StoreItemDataLoader {
public:
    // The cost kind of that member name ("HARD"); false for any other text.
    [[nodiscard]] static bool TryParseCostType(std::string_view name, app::ECostType& type);
    // Each record from its content object (member names in snake case); bad members are logged.
    static void Load(const nlohmann::ordered_json& json, const std::string& source, StoreItemData& out);
    static void Load(const nlohmann::ordered_json& json, const std::string& source,
                     ProductStoreItemData& out);
    static void Load(const nlohmann::ordered_json& json, const std::string& source,
                     ConsumablesStoreItemData& out);
    static void Load(const nlohmann::ordered_json& json, const std::string& source,
                     StoreBoosterItemData& out);
    static void Load(const nlohmann::ordered_json& json, const std::string& source, DailySlotConfig& out);
};

}  // namespace brevok::Store
