/*
 * Holds the catalog obtained at construction and answers later requests from it or through
 * ProductDataExtensions. No method here changes the catalog afterwards, so the id list and the
 * product list match each other in length and order.
 */
#include "monetization/purchases/catalog/ProductsCatalogProvider.h"

#include "monetization/purchases/catalog/ProductCatalogFile.h"
#include "monetization/purchases/catalog/ProductDataExtensions.h"

namespace Quenby::Purchases::Catalog {

ProductsCatalogProvider::ProductsCatalogProvider(const ProductsCatalogConfig& config) {
    // The result can be dropped because a failed load leaves the catalog empty, and the getters
    // then return empty lists. An empty path skips the read altogether.
    if (!config._productsCatalogPath.empty()) {
        (void)ProductCatalogFile::TryLoad(config._productsCatalogPath, _catalog);
    }
}

std::vector<std::string> ProductsCatalogProvider::GetProductsIds() const {
    std::vector<std::string> ids;
    ids.reserve(_catalog.products.size());
    for (const platform::BillingCatalogItem& item : _catalog.products) {
        ids.push_back(item.id);
    }
    return ids;
}

std::vector<ProductData> ProductsCatalogProvider::GetProductsData() const {
    std::vector<ProductData> products;
    products.reserve(_catalog.products.size());
    for (const platform::BillingCatalogItem& item : _catalog.products) {
        products.push_back(ToProductData(item, CurrencyCode));
    }
    return products;
}

ProductData ProductsCatalogProvider::ToProductData(const platform::BillingProduct& product) const {
    return ProductDataExtensions::ToProductData(product);
}

ProductData ProductsCatalogProvider::ToProductData(const platform::BillingCatalogItem& item,
                                                   std::string_view currencyCode) const {
    // Platform and culture stay at their defaults, so the price comes from googlePrice and the
    // texts use the invariant culture.
    return ProductDataExtensions::ToProductData(item, currencyCode);
}

ProductPayoutsData ProductsCatalogProvider::ToProductPayoutsData(
    const std::vector<platform::BillingPayoutDefinition>& payouts) const {
    return ProductDataExtensions::ToProductPayoutsData(payouts);
}

}  // namespace Quenby::Purchases::Catalog
