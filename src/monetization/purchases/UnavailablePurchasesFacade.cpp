/*
 * Refuses purchases and payout conversions with a fixed reason: a purchase puts it in the log, a
 * conversion hands it back to the caller.
 */
#include "monetization/purchases/UnavailablePurchasesFacade.h"

#include <string>

#include "platform/core/Log.h"

namespace Dravik::Monetization {

bool UnavailablePurchasesFacade::InitializePurchase(std::string_view productId, std::string_view placement) {
    // The views are copied into strings so that + can join them to the message.
    platform::Log::Warning("UnavailablePurchasesFacade", "InitializePurchase",
                           "purchases are not available in this build (product '" + std::string(productId) +
                               "', placement '" + std::string(placement) + "')");
    return false;
}

bool UnavailablePurchasesFacade::TryConvert(const Quenby::Purchases::ProductPayoutData&,
                                            project::Rewards::RewardEntityData&, std::string& error) const {
    // Only the error is written; the reward stays as the caller passed it.
    error = "purchases are not available in this build";
    return false;
}

}  // namespace Dravik::Monetization
