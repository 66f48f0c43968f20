// What the store wrapper needs of the app's product catalogue: its items, in the billing SDK's
// record form, and their conversion (and the store's products') into the shared product records.
// The catalogue provider implements it.
#pragma once

#include <string_view>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases::Wrappers {

class IStoreProductsCatalog {
public:
    virtual ~IStoreProductsCatalog() = default;

    [[nodiscard]] virtual const platform::BillingCatalog& ProductCatalog() const = 0;
    [[nodiscard]] virtual ProductData ToProductData(const platform::BillingProduct& product) const = 0;
    [[nodiscard]] virtual ProductData ToProductData(const platform::BillingCatalogItem& item,
                                                    std::string_view currencyCode) const = 0;
    [[nodiscard]] virtual ProductPayoutsData ToProductPayoutsData(
        const std::vector<platform::BillingPayoutDefinition>& payouts) const = 0;
};

}  // namespace Quenby::Purchases::Wrappers
