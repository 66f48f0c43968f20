// One offer that was ever bought, as the offers' purchase registry saves it. Plain value.
#pragma once

#include <string>

namespace brevok::OfferSystem {

class OfferPurchaseRecord {
public:
    [[nodiscard]] const std::string& OfferId() const { return _offerId; }
    void Setup(std::string offerId) { _offerId = std::move(offerId); }

private:
    std::string _offerId;
};

}  // namespace brevok::OfferSystem
