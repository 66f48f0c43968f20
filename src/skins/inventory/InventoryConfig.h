// The inventory's monetisation switches (ad mode, badge on ad-only upgrades, mini shop, supply as
// the upgrade currency), from assets/configs/inventory.json and then from the first row of the
// inventory sheet's "config" page.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"

namespace brevok::Inventory {

enum class EInventoryAdsMode { NONE = 0, ALWAYS = 10, SMART = 20, NEVER = 30 };

struct InventoryRemoteConfigData {
    bool IgnoreRemoteConfig = false;
    bool EnableNotifierOnAds = false;
    EInventoryAdsMode AdsMode = EInventoryAdsMode::NEVER;
    bool IsMinishopEnabled = false;
    bool IsSupplyCurrencyEnabled = false;

    // The four values (IgnoreRemoteConfig is not compared).
    [[nodiscard]] bool Equals(const InventoryRemoteConfigData& other) const;
    void SetupConfig(bool enableNotifierOnAds, EInventoryAdsMode adsMode, bool isMinishopEnabled,
                     bool isSupplyCurrencyEnabled);
};

class InventoryConfig {
public:
    // Content form: {"ignore_remote_config", "enable_notifier_on_ads", "ads_mode": "NEVER",
    // "is_minishop_enabled", "is_supply_currency_enabled"}.
    [[nodiscard]] static InventoryConfig Load(const nlohmann::ordered_json& json, std::string_view source);
    [[nodiscard]] const InventoryRemoteConfigData& RemoteConfigData() const { return _remoteConfigData; }
    void SetConfigBalance(bool enableNotifierOnAds, EInventoryAdsMode adsMode, bool isMinishopEnabled,
                          bool isSupplyCurrencyEnabled) {
        _remoteConfigData.SetupConfig(enableNotifierOnAds, adsMode, isMinishopEnabled,
                                      isSupplyCurrencyEnabled);
    }

private:
    InventoryRemoteConfigData _remoteConfigData;
};

struct InventoryConfigSheetRow {
    bool enable_notifier_on_ads = false;
    EInventoryAdsMode ads_mode = EInventoryAdsMode::NONE;
    bool is_minishop_enabled = false;
    bool is_supply_currency_enabled = false;
};

// The inventory sheet: one page "config"; it is valid with at least one row.
class InventorySheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit InventorySheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);
    std::vector<InventoryConfigSheetRow> config;
};

// Applies the page's first row; an empty page keeps the config and logs at info level. Always true.
class InventoryCsvParserProcessor final
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<InventorySheetContainer> {
public:
    using Inject = platform::di::Inject<InventoryConfig&>;
    explicit InventoryCsvParserProcessor(InventoryConfig& config) : _config(config) {}
    platform::Task<bool> TryProcess(InventorySheetContainer& container) override;
    [[nodiscard]] InventoryConfig& GetInventoryConfig() { return _config; }

private:
    InventoryConfig& _config;
};

using InventoryCsvSheetParser =
    Quenby::BalanceSheets::CsvSheetParser<InventorySheetContainer, InventoryCsvParserProcessor>;

}  // namespace brevok::Inventory
