// The catalog built with the app, loaded once on construction from the config's file (a missing or
// unreadable file leaves an empty catalog, logged), and the conversions the store wrapper asks for.
// Catalog products carry the currency "USD". One per app; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/store/IStoreProductsCatalog.h"
#include "platform/di/Inject.h"
#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases::Catalog {

struct ProductsCatalogConfig {
    // The catalog file; empty gives an empty catalog.
    std::string _productsCatalogPath;
};

class ProductsCatalogProvider final : public Wrappers::IStoreProductsCatalog {
public:
    static constexpr std::string_view CurrencyCode = "USD";

    using Interfaces = platform::di::Interfaces<Wrappers::IStoreProductsCatalog>;
    using Inject = platform::di::Inject<const ProductsCatalogConfig&>;
    explicit ProductsCatalogProvider(const ProductsCatalogConfig& config);
    // A catalog given as it is (tests, tools).
    explicit ProductsCatalogProvider(platform::BillingCatalog catalog) : _catalog(std::move(catalog)) {}
    ProductsCatalogProvider(const ProductsCatalogProvider&) = delete;
    ProductsCatalogProvider& operator=(const ProductsCatalogProvider&) = delete;

    [[nodiscard]] const platform::BillingCatalog& ProductCatalog() const override { return _catalog; }
    // The product ids in catalog order.
    [[nodiscard]] std::vector<std::string> GetProductsIds() const;
    // One product per catalog item, in order, with the currency "USD".
    [[nodiscard]] std::vector<ProductData> GetProductsData() const;

    [[nodiscard]] ProductData ToProductData(const platform::BillingProduct& product) const override;
    [[nodiscard]] ProductData ToProductData(const platform::BillingCatalogItem& item,
                                            std::string_view currencyCode) const override;
    [[nodiscard]] ProductPayoutsData ToProductPayoutsData(
        const std::vector<platform::BillingPayoutDefinition>& payouts) const override;

private:
    platform::BillingCatalog _catalog;
};

}  // namespace Quenby::Purchases::Catalog
