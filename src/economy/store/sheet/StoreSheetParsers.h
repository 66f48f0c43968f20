// The store sheet's page parsers, one per group page and one for the extra items. TryParse copies a
// page's rows into its config and returns true; a page without rows is warned about and returns
// false with the config unchanged. A page whose content cannot be taken (a consumables level that is
// not an integer or is repeated, a daily slot that fails its checks) throws std::invalid_argument,
// which stops the processing. Parsers keep no state.
#pragma once

#include <string>
#include <vector>

#include "economy/store/StoreItemsConfig.h"
#include "economy/store/sheet/StoreSheetContainer.h"

namespace brevok::Store {

class ExtraItemsConfig;

// Product rows to ProductStoreItemData: id, reward, cost type, product id (the cost's value), badge.
class BaseProductsStoreGroupParser {
public:
    explicit BaseProductsStoreGroupParser(std::string sheetName) : _sheetName(std::move(sheetName)) {}
    virtual ~BaseProductsStoreGroupParser() = default;
    bool TryParse(const std::vector<StoreSheetContainer::ProductRow>& sheet, StoreItemsConfig& config) const;

    [[nodiscard]] static ProductStoreItemData ToItem(const StoreSheetContainer::ProductRow& row);

protected:
    virtual void SetBalance(std::vector<ProductStoreItemData> items, StoreItemsConfig& config) const = 0;

private:
    std::string _sheetName;
};

class StarterPacksStoreSheetParser final : public BaseProductsStoreGroupParser {
public:
    StarterPacksStoreSheetParser() : BaseProductsStoreGroupParser("StarterPacksSheet") {}

protected:
    void SetBalance(std::vector<ProductStoreItemData> items, StoreItemsConfig& config) const override {
        config.StarterPacks().SetBalance(std::move(items));
    }
};

class HardPacksStoreSheetParser final : public BaseProductsStoreGroupParser {
public:
    HardPacksStoreSheetParser() : BaseProductsStoreGroupParser("HardPacksSheet") {}

protected:
    void SetBalance(std::vector<ProductStoreItemData> items, StoreItemsConfig& config) const override {
        config.HardPacks().SetBalance(std::move(items));
    }
};

class SkipitPacksStoreSheetParser final : public BaseProductsStoreGroupParser {
public:
    SkipitPacksStoreSheetParser() : BaseProductsStoreGroupParser("SkipitPacksSheet") {}

protected:
    void SetBalance(std::vector<ProductStoreItemData> items, StoreItemsConfig& config) const override {
        config.SkipitPacks().SetBalance(std::move(items));
    }
};

// Currency rows to StoreItemData: id, reward, cost type, price (the cost's value), badge.
class BaseCurrencyStoreGroupParser {
public:
    explicit BaseCurrencyStoreGroupParser(std::string sheetName) : _sheetName(std::move(sheetName)) {}
    virtual ~BaseCurrencyStoreGroupParser() = default;
    bool TryParse(const std::vector<StoreSheetContainer::CurrencyRow>& sheet, StoreItemsConfig& config) const;

protected:
    virtual void SetBalance(std::vector<StoreItemData> items, StoreItemsConfig& config) const = 0;

private:
    std::string _sheetName;
};

class SoftPacksStoreSheetParser final : public BaseCurrencyStoreGroupParser {
public:
    SoftPacksStoreSheetParser() : BaseCurrencyStoreGroupParser("SoftPacksSheet") {}

protected:
    void SetBalance(std::vector<StoreItemData> items, StoreItemsConfig& config) const override {
        config.SoftPacks().SetBalance(std::move(items));
    }
};

class SupplyPacksStoreSheetParser final : public BaseCurrencyStoreGroupParser {
public:
    SupplyPacksStoreSheetParser() : BaseCurrencyStoreGroupParser("SupplyPacksSheet") {}

protected:
    void SetBalance(std::vector<StoreItemData> items, StoreItemsConfig& config) const override {
        config.SupplyPacks().SetBalance(std::move(items));
    }
};

// Booster rows: id, booster id (the reward), cost type, price; the badge is not carried.
class BoostersStoreSheetParser final {
public:
    bool TryParse(const std::vector<StoreSheetContainer::BoosterRow>& sheet, StoreItemsConfig& config) const;
};

// Product rows keyed by the level from which they apply, sorted by level; a level that is not a
// decimal integer or comes twice throws.
class ConsumablesStoreSheetParser final {
public:
    bool TryParse(const std::vector<StoreSheetContainer::ProductRow>& sheet, StoreItemsConfig& config) const;
};

// One slot per row with its weighted rewards; every element is checked as it is read (a negative
// weight, an active element without a positive amount, a reward type other than CONSUMABLE and
// SKIN_FRAGMENTS, a target that is not an exact member name) and a slot's total weight must be
// above 0, else it throws.
class DailySlotsStoreSheetParser final {
public:
    bool TryParse(const std::vector<DailySlotsSheetRow>& sheet, StoreItemsConfig& config) const;
};

class ExtraItemsStoreSheetParser final {
public:
    bool TryParse(const std::vector<ExtraItemsSheetRow>& sheet, ExtraItemsConfig& config) const;
};

}  // namespace brevok::Store
