// The values every purchase caller shares: a completed payment, a failed one, a catalogue product and
// its payouts. Plain values; the payout record is the one analytics already reads.
#pragma once

#include <string>
#include <vector>

#include "services/analytics/events/IProductPayoutsProvider.h"

namespace Quenby::Purchases {

enum class EProductType { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };

// PurchasingUnavailable and ProductUnavailable are two names of one value.
enum class EPurchaseFailureReason {
    ExistingPurchasePending = 1,
    PurchasingUnavailable = 2,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    StoreNotConnected = 8,
    PurchaseMissing = 9,
    Unknown = 10
};

// The reason's member name ("ProductUnavailable" for value 2, as the game reads it); a value outside
// the enum gives its number.
[[nodiscard]] std::string FailureReasonName(EPurchaseFailureReason reason);

using EProductPayoutType = Dravik::Analytics::EProductPayoutType;
using ProductPayoutData = Dravik::Analytics::ProductPayoutData;

struct PaymentData {
    std::string ProductId;
    int Quantity = 0;
    std::string TransactionId;
    std::string Receipt;
    std::string SignedTransaction;
    std::string Source;
    bool CustomStore = false;

    friend bool operator==(const PaymentData&, const PaymentData&) = default;
};

struct PaymentFailureData {
    std::string ProductId;
    int Quantity = 0;
    EPurchaseFailureReason PurchaseFailureReason = EPurchaseFailureReason::Unknown;
};

struct ProductData {
    std::string ProductId;
    EProductType ProductType = EProductType::Unknown;
    std::string Title;
    std::string Description;
    double Price = 0.0;
    std::string CurrencyIsoCode;
    std::string PriceText;
    std::string LocalizedPriceText;
};

struct ProductPayoutsData {
    std::vector<ProductPayoutData> Payouts;

    // The first payout of that type; false when there is none.
    [[nodiscard]] bool TryGetPayout(EProductPayoutType type, ProductPayoutData& payout) const {
        for (const ProductPayoutData& candidate : Payouts) {
            if (candidate.Type == type) {
                payout = candidate;
                return true;
            }
        }
        return false;
    }
};

}  // namespace Quenby::Purchases
