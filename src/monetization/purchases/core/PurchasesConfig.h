// The purchases library's settings (assets/configs/purchases.json): how long the store may stay silent
// on a started purchase or restore before the game stops waiting, and where the catalog is. Missing keys
// keep their defaults; unknown keys and wrong types are logged and skipped.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quenby::Purchases {

struct PurchasesConfig {
    // "storeResponseTimeLimitSeconds": a restore unanswered for this long ends as failed; the purchase
    // flow's loading popup closes after it.
    double storeResponseTimeLimitSeconds = 20.0;
    // "catalog": the catalog file, relative to the assets folder.
    std::string catalog = "configs/iap_catalog.json";

    static PurchasesConfig Load(const nlohmann::json& record, std::string_view source);
    // The shipped settings under assetsRoot; defaults (logged) when the file is missing or unreadable.
    static PurchasesConfig LoadShipped(const std::string& assetsRoot);
};

}  // namespace Quenby::Purchases
