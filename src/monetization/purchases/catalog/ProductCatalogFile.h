// The product catalog built with the app (assets/configs/iap_catalog.json): every product the game sells,
// with its type, reference prices, default texts, store-specific ids and payouts, in file order.
//
// File: {"products": [{"id", "type" (0 Consumable, 1 NonConsumable, 2 Subscription, other Unknown),
// "defaultDescription": {"title", "description"}, "applePriceTier" (0..87), "googlePrice",
// "storeSpecificIds": [{"store", "id"}], "payouts": [{"type" (0..3), "subtype", "quantity", "data"}]}]}.
// Missing keys keep their defaults; unknown keys and wrong types are logged with the file and skipped; an
// item without an id, with a repeated id or with an Apple tier outside 0..87 is refused (logged with the
// file and the id).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases::Catalog {

class ProductCatalogFile final {
public:
    // The catalog in a record; refused items are logged with source and left out.
    [[nodiscard]] static platform::BillingCatalog Load(const nlohmann::json& record, std::string_view source);
    // The catalog in a file; false (logged, catalog left empty) when it cannot be read or parsed.
    static bool TryLoad(const std::string& path, platform::BillingCatalog& catalog);
    // The first item with that id; null when there is none.
    [[nodiscard]] static const platform::BillingCatalogItem* Find(const platform::BillingCatalog& catalog,
                                                                  std::string_view productId);
};

}  // namespace Quenby::Purchases::Catalog
