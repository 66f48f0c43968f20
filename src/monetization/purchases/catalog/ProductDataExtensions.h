// Products and payouts as the purchase code sees them, built from a catalog item or from a product the
// store delivered. A product type outside 0..2 becomes Unknown; a payout type of 1, 2 or 3 is kept and
// any other becomes Other.
#pragma once

#include <string_view>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/catalog/IapProductDataParser.h"
#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases::Catalog {

enum class ECatalogPricePlatform { Apple, Other };

class ProductDataExtensions final {
public:
    [[nodiscard]] static EProductType ToProductType(int type);
    [[nodiscard]] static EProductPayoutType ToPayoutType(int type);

    // The store's product: normalised title (the id when none), "USD" when it gives no ISO code, its
    // localized price text (or the price with "USD") with currency symbols.
    [[nodiscard]] static ProductData ToProductData(const platform::BillingProduct& product,
                                                   const PriceCulture& culture = PriceCulture::Invariant());
    // The catalog's product with the given currency code: the Apple tier's price on Apple platforms, the
    // Google price elsewhere; the title is the default title (the id when none), not normalised.
    [[nodiscard]] static ProductData ToProductData(
        const platform::BillingCatalogItem& item, std::string_view currencyCode,
        ECatalogPricePlatform platform = ECatalogPricePlatform::Other,
        const PriceCulture& culture = PriceCulture::Invariant());
    [[nodiscard]] static ProductPayoutsData ToProductPayoutsData(
        const std::vector<platform::BillingPayoutDefinition>& payouts);
};

}  // namespace Quenby::Purchases::Catalog
