/*
 * Fills the inventory's switches from two sources and compares them. Load builds a config from
 * JSON over the defaults of the struct; later the sheet container describes the columns of its
 * page, and the processor copies the first parsed row over the same config object. Both sources
 * end in one InventoryRemoteConfigData, so the sheet's values replace those from JSON.
 */
#include "skins/inventory/InventoryConfig.h"

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace brevok::Inventory {
namespace {

// Shared by the JSON loader and the sheet's column binder, so a new mode needs its name only here
// to be known to both.
const platform::CsvEnumNames<EInventoryAdsMode> AdsModes{{"NONE", EInventoryAdsMode::NONE},
                                                         {"ALWAYS", EInventoryAdsMode::ALWAYS},
                                                         {"SMART", EInventoryAdsMode::SMART},
                                                         {"NEVER", EInventoryAdsMode::NEVER}};

}  // namespace

bool InventoryRemoteConfigData::Equals(const InventoryRemoteConfigData& other) const {
    return EnableNotifierOnAds == other.EnableNotifierOnAds && AdsMode == other.AdsMode &&
           IsMinishopEnabled == other.IsMinishopEnabled &&
           IsSupplyCurrencyEnabled == other.IsSupplyCurrencyEnabled;
}

// Replaces the four values together and leaves IgnoreRemoteConfig as it was loaded.
void InventoryRemoteConfigData::SetupConfig(bool enableNotifierOnAds, EInventoryAdsMode adsMode,
                                            bool isMinishopEnabled, bool isSupplyCurrencyEnabled) {
    EnableNotifierOnAds = enableNotifierOnAds;
    AdsMode = adsMode;
    IsMinishopEnabled = isMinishopEnabled;
    IsSupplyCurrencyEnabled = isSupplyCurrencyEnabled;
}

InventoryConfig InventoryConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "InventoryConfig", std::string(source));
    InventoryConfig config;
    InventoryRemoteConfigData& data = config._remoteConfigData;
    reader.Read("ignore_remote_config", data.IgnoreRemoteConfig);
    reader.Read("enable_notifier_on_ads", data.EnableNotifierOnAds);
    std::string mode;
    // The mode is read as text first and assigned only on a match, so an absent or unknown name
    // leaves the default NEVER. For example "SMART" gives SMART, while "smart" matches no name and
    // ends in the warning.
    if (reader.Read("ads_mode", mode)) {
        bool known = false;
        for (const auto& [name, value] : AdsModes) {
            if (name == mode) {
                data.AdsMode = value;
                known = true;
            }
        }
        if (!known) {
            reader.Warn("unknown ads_mode '" + mode + "'; NEVER kept");
        }
    }
    reader.Read("is_minishop_enabled", data.IsMinishopEnabled);
    reader.Read("is_supply_currency_enabled", data.IsSupplyCurrencyEnabled);
    reader.Finish();
    return config;
}

// Ties each column name to a field of the row, with ads_mode going through the names table. The
// page is registered as "config" and its rows land in the config vector, where the processor looks
// for them.
InventorySheetContainer::InventorySheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<InventoryConfigSheetRow> binder;
    binder.Column("enable_notifier_on_ads", &InventoryConfigSheetRow::enable_notifier_on_ads)
        .Column("ads_mode", &InventoryConfigSheetRow::ads_mode, AdsModes)
        .Column("is_minishop_enabled", &InventoryConfigSheetRow::is_minishop_enabled)
        .Column("is_supply_currency_enabled", &InventoryConfigSheetRow::is_supply_currency_enabled);
    AddSheet("config", config, binder);
}

platform::Task<bool> InventoryCsvParserProcessor::TryProcess(InventorySheetContainer& container) {
    // Must come before front(), which is undefined on an empty vector. The result is still true,
    // so a sheet without rows does not count as a failure and the values from JSON stay.
    if (container.config.empty()) {
        platform::Log::Info("BaseInventoryParserProcessor", "TryProcess", "Config sheet is not valid");
        co_return true;
    }
    const InventoryConfigSheetRow& row = container.config.front();
    // Takes all four values from the row, not just those that differ. With two rows on the page,
    // the second has no effect.
    _config.SetConfigBalance(row.enable_notifier_on_ads, row.ads_mode, row.is_minishop_enabled,
                             row.is_supply_currency_enabled);
    co_return true;
}

}  // namespace brevok::Inventory
