// What the game asks of the purchases library: start a purchase of a catalogue product for a
// placement, look products and their payouts up, turn a payout into a reward, and hear how
// purchases end. The content of a completed purchase is granted by the library before
// PurchaseCompleted is raised, never by the caller. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "monetization/purchases/PurchaseRecords.h"
#include "platform/core/Event.h"

namespace project::Rewards {
// The rewards' record; converters are built where it is defined.
struct RewardEntityData;
}  // namespace project::Rewards

namespace Quenby::Purchases {

class IPurchasesFacade {
public:
    virtual ~IPurchasesFacade() = default;

    // Initialisation has finished and succeeded.
    [[nodiscard]] virtual bool IsInitializedSuccess() const = 0;
    // False, after a log line and with no other effect, while purchases are not initialised;
    // otherwise remembers the placement, raises PurchaseStarted, asks the store to buy and returns
    // whether the store accepted the request.
    virtual bool InitializePurchase(std::string_view productId, std::string_view placement) = 0;
    // Whether the player owns that non-consumable product.
    [[nodiscard]] virtual bool IsNonConsumablePurchased(std::string_view productId) const = 0;
    // The catalogue product; false when the catalogue has no such product.
    virtual bool TryGetProduct(std::string_view productId, ProductData& product) const = 0;
    // The product's payouts; false when the catalogue has no such product.
    virtual bool TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const = 0;
    // A Currency, Item or Resource payout as a reward; false with the reason in error otherwise
    // (reward is then left as it was).
    virtual bool TryConvert(const ProductPayoutData& payout, project::Rewards::RewardEntityData& reward,
                            std::string& error) const = 0;

    // Raised with whether initialisation succeeded.
    platform::Event<bool> Initialized;
    // Raised with the product id and placement when a purchase starts.
    platform::Event<const std::string&, const std::string&> PurchaseStarted;
    // Raised after the purchase's content was granted, with the placement it was started for.
    platform::Event<const PaymentData&, const std::string&> PurchaseCompleted;
    platform::Event<const PaymentFailureData&, const std::string&> PurchaseFailed;
};

}  // namespace Quenby::Purchases
