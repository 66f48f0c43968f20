/*
 * Reads the settings over a default-constructed config, so whatever the record does not supply
 * keeps its default.
 */
#include "monetization/purchases/core/PurchasesConfig.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace Quenby::Purchases {

PurchasesConfig PurchasesConfig::Load(const nlohmann::json& record, std::string_view source) {
    PurchasesConfig config;
    platform::JsonRecordReader fields(record, std::string(source), "PurchasesConfig");
    fields.ReadSeconds("storeResponseTimeLimitSeconds", config.storeResponseTimeLimitSeconds);
    fields.Read("catalog", config.catalog);
    return config;
}

PurchasesConfig PurchasesConfig::LoadShipped(const std::string& assetsRoot) {
    const std::string path = (std::filesystem::path(assetsRoot) / "configs" / "purchases.json").string();
    nlohmann::json record;
    // Returning before Load leaves the plain defaults: a limit of 20 seconds and the catalog at
    // configs/iap_catalog.json.
    if (!platform::Json::TryParseFile(path, record)) {
        return {};
    }
    // The path doubles as the source name given to the record reader.
    return Load(record, path);
}

}  // namespace Quenby::Purchases
