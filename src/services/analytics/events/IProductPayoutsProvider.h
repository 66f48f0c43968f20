// What the purchases library tells analytics about a product's contents. The purchases library
// (SDK start-up and purchases) implements it; analytics only asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dravik::Analytics {

enum class EProductPayoutType { Other = 0, Currency = 1, Item = 2, Resource = 3 };

struct ProductPayoutData {
    EProductPayoutType Type = EProductPayoutType::Other;
    std::string SubType;  // "no_ads" for the no-ads entitlement
    double Quantity = 0.0;
    std::string Data;
};

class IProductPayoutsProvider {
public:
    virtual ~IProductPayoutsProvider() = default;
    // True and the product's payouts when the product is in the catalogue.
    virtual bool TryGetProductPayouts(std::string_view productId, std::vector<ProductPayoutData>& payouts) const = 0;
};

}  // namespace Dravik::Analytics
