// The one offer purchase the flow waits on: the offer, the popup's model and the product as the
// facade knew it when the purchase started.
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

    [[nodiscard]] const std::string& ProductId() const { return Model.IAPId(); }
};

}  // namespace brevok::OfferSystem
