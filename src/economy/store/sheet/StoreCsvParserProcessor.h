// Copies the store sheet into the store's configs, page by page in this order: config (the extra
// items' ads badge from the first row), starter_packs, daily_slots, boosters, hard_packs,
// soft_packs, supply_packs, skipit_packs, consumables, extra_items. A page without rows keeps its
// config's values (warned). A page that cannot be taken stops the processing with an error and a
// false result; pages before it keep their new values. Configs change in memory only.
#pragma once

#include <utility>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "economy/store/sheet/StoreSheetContainer.h"
#include "economy/store/sheet/StoreSheetParsers.h"
#include "platform/di/Inject.h"

namespace brevok::Store {

class BaseStoreParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<StoreSheetContainer> {
public:
    platform::Task<bool> TryProcess(StoreSheetContainer& container) override;

protected:
    [[nodiscard]] virtual StoreItemsConfig& GetStoreItemsConfig() = 0;
    [[nodiscard]] virtual ExtraItemsConfig& GetExtraItemsConfig() = 0;

private:
    void TryParseConfigSheet(const StoreSheetContainer& container);
    void ParseGroups(const StoreSheetContainer& container);

    StarterPacksStoreSheetParser _starterPacks;
    DailySlotsStoreSheetParser _dailySlots;
    BoostersStoreSheetParser _boosters;
    HardPacksStoreSheetParser _hardPacks;
    SoftPacksStoreSheetParser _softPacks;
    SupplyPacksStoreSheetParser _supplyPacks;
    SkipitPacksStoreSheetParser _skipitPacks;
    ConsumablesStoreSheetParser _consumables;
    ExtraItemsStoreSheetParser _extraItems;
};

class StoreCsvParserProcessor final : public BaseStoreParsingProcessor {
public:
    using Inject = platform::di::Inject<StoreItemsConfig&, ExtraItemsConfig&>;
    StoreCsvParserProcessor(StoreItemsConfig& storeItems, ExtraItemsConfig& extraItems)
        : _storeItemsConfig(storeItems), _extraItemsConfig(extraItems) {}

protected:
    StoreItemsConfig& GetStoreItemsConfig() override { return _storeItemsConfig; }
    ExtraItemsConfig& GetExtraItemsConfig() override { return _extraItemsConfig; }

private:
    StoreItemsConfig& _storeItemsConfig;
    ExtraItemsConfig& _extraItemsConfig;
};

class StoreCsvParser final
    : public Quenby::BalanceSheets::CsvSheetParser<StoreSheetContainer, StoreCsvParserProcessor> {
public:
    StoreCsvParser(std::string className, Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser(std::move(className), std::move(config)) {}
};

}  // namespace brevok::Store
