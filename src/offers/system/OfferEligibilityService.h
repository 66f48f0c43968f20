// Decides whether an offer is out for good: its product is a bought non-consumable, it is a flash
// offer already shown in this cycle, or its repeat rule ends it. Three developer switches lift
// each rule.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}
namespace brevok::IAPs::Registry {
class IAPPurchaseRegistryProvider;
}

namespace brevok::OfferSystem {

class IOffersPurchaseRegistry;
class OfferDefinition;

class OfferEligibilityService {
public:
    using Inject =
        platform::di::Inject<Quenby::Purchases::IPurchasesFacade&,
                             brevok::IAPs::Registry::IAPPurchaseRegistryProvider&, IOffersPurchaseRegistry*>;
    OfferEligibilityService(Quenby::Purchases::IPurchasesFacade& purchases,
                            brevok::IAPs::Registry::IAPPurchaseRegistryProvider& purchaseRegistry,
                            IOffersPurchaseRegistry* offersPurchaseRegistry)
        : _purchases(purchases),
          _purchaseRegistry(purchaseRegistry),
          _offersPurchaseRegistry(offersPurchaseRegistry) {}
    OfferEligibilityService(const OfferEligibilityService&) = delete;
    OfferEligibilityService& operator=(const OfferEligibilityService&) = delete;

    [[nodiscard]] bool IsPermanentlyDisabled(const OfferDefinition& definition) const;
    // The product is a known non-consumable bought through the registry or the store.
    [[nodiscard]] bool IsDisabledByBought(std::string_view productId) const;
    [[nodiscard]] bool IsFlashOfferAlreadyShown(const OfferDefinition& definition) const;
    // After a first showing, by the repeat type; throws std::out_of_range for a value outside it.
    [[nodiscard]] bool IsDisabledByRepeatType(const OfferDefinition& definition) const;

    [[nodiscard]] bool IgnoreBoughtState() const { return _ignoreBoughtState; }
    [[nodiscard]] bool IgnoreFlashOfferState() const { return _ignoreFlashOfferState; }
    [[nodiscard]] bool IgnoreRepeatType() const { return _ignoreRepeatType; }
    void ChangeIgnoreBoughtState(bool value) { _ignoreBoughtState = value; }
    void ChangeIgnoreFlashOfferState(bool value) { _ignoreFlashOfferState = value; }
    void ChangeRepeatTypeIgnoredState(bool value) { _ignoreRepeatType = value; }

private:
    Quenby::Purchases::IPurchasesFacade& _purchases;
    brevok::IAPs::Registry::IAPPurchaseRegistryProvider& _purchaseRegistry;
    IOffersPurchaseRegistry* _offersPurchaseRegistry;
    bool _ignoreBoughtState = false;
    bool _ignoreFlashOfferState = false;
    bool _ignoreRepeatType = false;
};

}  // namespace brevok::OfferSystem
