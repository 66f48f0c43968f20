// Where offers learn that a registered purchase bought some of them, and which offers were ever
// bought. Bound with the offer system; tests and tools without it inject them as optional pointers
// (nothing bound: no offer counts as bought).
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

    // True the first time it is asked for this offer while one purchase is announced: an offer's
    // lifecycle and the purchase controller both hear OffersPurchased, and only the first moves
    // the machine. Outside an announcement it is always true.
    virtual bool TryClaimPurchase(const OfferDefinition& definition) = 0;
};

class IOffersPurchaseRegistry {
public:
    virtual ~IOffersPurchaseRegistry() = default;
    // An offer with this id was bought (case-insensitive).
    [[nodiscard]] virtual bool HasPurchase(std::string_view offerId) const = 0;
};

}  // namespace brevok::OfferSystem
