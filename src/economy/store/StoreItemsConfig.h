// The store's assortment: one config per store group, loaded from assets/configs/store_items.json
// (member per group: {"group_id", "items": [...]}; daily slots also "refresh_cost_type").
#pragma once

#include <array>
#include <string_view>

#include "economy/store/StoreGroupConfigs.h"

namespace brevok::Store {

class StoreItemsConfig {
public:
    [[nodiscard]] static StoreItemsConfig Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] StoreStarterPackItemsConfig& StarterPacks() { return _starterPacks; }
    [[nodiscard]] DailySlotsStoreGroupConfig& DailySlots() { return _dailySlots; }
    [[nodiscard]] BoostersStoreGroupConfig& Boosters() { return _boosters; }
    [[nodiscard]] HardPacksStoreGroupConfig& HardPacks() { return _hardPacks; }
    [[nodiscard]] SoftPacksStoreGroupConfig& SoftPacks() { return _softPacks; }
    [[nodiscard]] SkipitPacksStoreGroupConfig& SkipitPacks() { return _skipitPacks; }
    [[nodiscard]] SupplyPacksStoreGroupConfig& SupplyPacks() { return _supplyPacks; }
    [[nodiscard]] ConsumablesStoreGroupConfig& Consumables() { return _consumables; }

    // The eight groups: starter packs, daily slots, boosters, hard, soft, skip-token, supply packs,
    // consumables.
    [[nodiscard]] std::array<IStoreGroupConfig*, 8> GetGroupConfigs();

private:
    StoreStarterPackItemsConfig _starterPacks;
    DailySlotsStoreGroupConfig _dailySlots;
    BoostersStoreGroupConfig _boosters;
    HardPacksStoreGroupConfig _hardPacks;
    SoftPacksStoreGroupConfig _softPacks;
    SkipitPacksStoreGroupConfig _skipitPacks;
    SupplyPacksStoreGroupConfig _supplyPacks;
    ConsumablesStoreGroupConfig _consumables;
};

}  // namespace brevok::Store
