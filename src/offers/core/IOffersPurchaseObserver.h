// Where offers learn that a registered purchase bought some of them, and which offers were ever
// bought. Bound with the offers' purchase flow; until then nothing is bound and no offer counts
// as bought (inject as optional pointers).
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace brevok::OfferSystem {

class OfferDefinition;

class IOffersPurchaseObserver {
public:
    virtual ~IOffersPurchaseObserver() = default;
    // Every offer selling the product of a newly recorded purchase, in collection order.
    platform::Event<const std::vector<OfferDefinition*>&> OffersPurchased;
};

class IOffersPurchaseRegistry {
public:
    virtual ~IOffersPurchaseRegistry() = default;
    // An offer with this id was bought (case-insensitive).
    [[nodiscard]] virtual bool HasPurchase(std::string_view offerId) const = 0;
};

}  // namespace brevok::OfferSystem
