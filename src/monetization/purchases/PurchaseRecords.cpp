/*
 * Names a failure reason through a switch without a default, so a value that matches no case drops
 * to the line after it.
 */
#include "monetization/purchases/PurchaseRecords.h"

namespace Quenby::Purchases {

std::string FailureReasonName(EPurchaseFailureReason reason) {
    switch (reason) {
        case EPurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        // PurchasingUnavailable has this same value, 2; a case for it too would be a duplicate
        // label and would not compile.
        case EPurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case EPurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case EPurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case EPurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case EPurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case EPurchaseFailureReason::StoreNotConnected:
            return "StoreNotConnected";
        case EPurchaseFailureReason::PurchaseMissing:
            return "PurchaseMissing";
        case EPurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // Reached by a number cast to the enum without a member of its own: 7 gives "7".
    return std::to_string(static_cast<int>(reason));
}

}  // namespace Quenby::Purchases
