// The one offer purchase the flow waits on: the offer, the popup's model, the product as the
// facade knew it and the offer's number (cycle count + 1) when the purchase started.
#pragma once

#include <string>

#include "monetization/purchases/PurchaseRecords.h"
#include "offers/system/OfferUIModel.h"

namespace brevok::OfferSystem {

class OfferDefinition;

struct PendingPurchaseContext {
    OfferDefinition* Definition = nullptr;
    OfferUIModel Model;
    bool HasCachedProductData = false;
    Quenby::Purchases::ProductData ProductData;
    // The registered purchase completes the offer's cycle before the facade reports the purchase.
    int OfferNum = 1;

    [[nodiscard]] const std::string& ProductId() const { return Model.IAPId(); }
};

}  // namespace brevok::OfferSystem
