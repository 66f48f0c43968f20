// The store's group configs: each has its group id (the purchase event's category and the resource
// type of the group's grants) and its item list, replaced whole by the store sheet.
#pragma once

#include <string>
#include <vector>

#include "economy/store/StoreItemData.h"

namespace brevok::Store {

class IStoreGroupConfig {
public:
    virtual ~IStoreGroupConfig() = default;
    [[nodiscard]] virtual const std::string& GroupId() const = 0;
};

class BaseStoreGroupConfig : public IStoreGroupConfig {
public:
    [[nodiscard]] const std::string& GroupId() const override { return _groupId; }
    void SetGroupId(std::string groupId) { _groupId = std::move(groupId); }

private:
    std::string _groupId;
};

template <class TItem, class TTag>
class StoreGroupConfig final : public BaseStoreGroupConfig {
public:
    [[nodiscard]] const std::vector<TItem>& Items() const { return _items; }
    // Replaces the whole list (the sheet processor's step).
    void SetBalance(std::vector<TItem> items) { _items = std::move(items); }

private:
    std::vector<TItem> _items;
};

struct StarterPacksTag {};
struct BoostersTag {};
struct HardPacksTag {};
struct SoftPacksTag {};
struct SkipitPacksTag {};
struct SupplyPacksTag {};
using StoreStarterPackItemsConfig = StoreGroupConfig<ProductStoreItemData, StarterPacksTag>;
using BoostersStoreGroupConfig = StoreGroupConfig<StoreBoosterItemData, BoostersTag>;
using HardPacksStoreGroupConfig = StoreGroupConfig<ProductStoreItemData, HardPacksTag>;
using SoftPacksStoreGroupConfig = StoreGroupConfig<StoreItemData, SoftPacksTag>;
using SkipitPacksStoreGroupConfig = StoreGroupConfig<ProductStoreItemData, SkipitPacksTag>;
using SupplyPacksStoreGroupConfig = StoreGroupConfig<StoreItemData, SupplyPacksTag>;

class DailySlotsStoreGroupConfig final : public BaseStoreGroupConfig {
public:
    [[nodiscard]] const std::vector<DailySlotConfig>& Slots() const { return _slots; }
    [[nodiscard]] app::ECostType RefreshCostType() const { return _refreshCostType; }
    void SetRefreshCostType(app::ECostType type) { _refreshCostType = type; }
    void SetBalance(std::vector<DailySlotConfig> slots) { _slots = std::move(slots); }

private:
    std::vector<DailySlotConfig> _slots;
    app::ECostType _refreshCostType = app::ECostType::NONE;
};

// Consumables products by player level, in ascending LevelNumber order.
class ConsumablesStoreGroupConfig final : public BaseStoreGroupConfig {
public:
    [[nodiscard]] const std::vector<ConsumablesStoreItemData>& Items() const { return _items; }
    void SetBalance(std::vector<ConsumablesStoreItemData> items) { _items = std::move(items); }

    // The first item's level; 0 for an empty list.
    [[nodiscard]] int AvailableFromLevel() const { return _items.empty() ? 0 : _items.front().LevelNumber; }
    // The item with the greatest starting level not above levelNumber. Below the first item's level
    // it logs "ConsumablesStoreGroupConfig->GetItemForLevel: No item configured for level '<n>'" and
    // falls back to the first item; nullptr only for an empty list.
    [[nodiscard]] const ProductStoreItemData* GetItemForLevel(int levelNumber) const;
    // Logs an empty list or a list out of level order or starting above level 1; returns whether
    // the content is whole.
    bool ReportGaps(const std::string& source) const;

private:
    std::vector<ConsumablesStoreItemData> _items;
};

}  // namespace brevok::Store
