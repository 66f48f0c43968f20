// Purchases are not built into this game yet: the facade is never initialised, every purchase is
// refused with "purchases are not available in this build", every lookup fails and no event is
// raised. Bound until the purchases library takes the seam.
#pragma once

#include "monetization/purchases/IPurchasesFacade.h"
#include "platform/di/Inject.h"

namespace Dravik::Monetization {

class UnavailablePurchasesFacade final : public Quenby::Purchases::IPurchasesFacade {
public:
    using Interfaces = platform::di::Interfaces<Quenby::Purchases::IPurchasesFacade>;
    UnavailablePurchasesFacade() = default;
    UnavailablePurchasesFacade(const UnavailablePurchasesFacade&) = delete;
    UnavailablePurchasesFacade& operator=(const UnavailablePurchasesFacade&) = delete;

    [[nodiscard]] bool IsInitializedSuccess() const override { return false; }
    // Logs the refusal and returns false.
    bool InitializePurchase(std::string_view productId, std::string_view placement) override;
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view) const override { return false; }
    bool TryGetProduct(std::string_view, Quenby::Purchases::ProductData&) const override { return false; }
    bool TryGetProductPayouts(std::string_view, Quenby::Purchases::ProductPayoutsData&) const override {
        return false;
    }
    bool TryConvert(const Quenby::Purchases::ProductPayoutData& payout,
                    project::Rewards::RewardEntityData& reward, std::string& error) const override;
};

}  // namespace Dravik::Monetization
