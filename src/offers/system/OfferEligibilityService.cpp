/*
 * Combines three independent rules, any of which puts an offer out for good. Each rule tests its
 * own ignore switch before it looks at purchases or showings. No answer is cached, so the result
 * can change between calls as purchases and showings are recorded.
 */
#include "offers/system/OfferEligibilityService.h"

#include <stdexcept>
#include <string>

#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OfferDefinition.h"

namespace brevok::OfferSystem {

bool OfferEligibilityService::IsPermanentlyDisabled(const OfferDefinition& definition) const {
    return IsDisabledByBought(definition.Config().IapId()) || IsFlashOfferAlreadyShown(definition) ||
           IsDisabledByRepeatType(definition);
}

bool OfferEligibilityService::IsDisabledByBought(std::string_view productId) const {
    if (_ignoreBoughtState) {
        return false;
    }
    Quenby::Purchases::ProductData product;
    // Under this rule an unknown product counts as not bought, and only a non-consumable can end
    // its offer.
    if (!_purchases.TryGetProduct(productId, product) ||
        product.ProductType != Quenby::Purchases::EProductType::NonConsumable) {
        return false;
    }
    // Either source is enough on its own; the store facade is asked only when the registry has no
    // purchase.
    return _purchaseRegistry.IsPurchased(productId) || _purchases.IsNonConsumablePurchased(productId);
}

bool OfferEligibilityService::IsFlashOfferAlreadyShown(const OfferDefinition& definition) const {
    if (_ignoreFlashOfferState) {
        return false;
    }
    // An offer without a duration gets one showing per cycle; one with a duration is not limited
    // here.
    return !definition.Config().LifecycleConfig().IsDurationEnabled() && definition.WasShownInThisCycle();
}

bool OfferEligibilityService::IsDisabledByRepeatType(const OfferDefinition& definition) const {
    // An offer that has not been shown yet passes, so even repeat type NONE allows a first
    // showing.
    if (_ignoreRepeatType || definition.ShownCount() == 0) {
        return false;
    }
    // Offer purchases are recorded only once their flow is bound; until then no offer counts as bought.
    const bool bought =
        _offersPurchaseRegistry != nullptr && _offersPurchaseRegistry->HasPurchase(definition.Id());
    using Configs::EOfferRepeatType;
    // For an offer shown once and not bought, NONE and PURCHASED end it while NOT_PURCHASED and
    // ALWAYS keep it. Once it is bought, NONE and NOT_PURCHASED end it.
    switch (definition.Config().LifecycleConfig().RepeatType()) {
        case EOfferRepeatType::NONE:
            return true;
        case EOfferRepeatType::NOT_PURCHASED:
            return bought;
        case EOfferRepeatType::PURCHASED:
            return !bought;
        case EOfferRepeatType::ALWAYS:
            return false;
    }
    throw std::out_of_range(
        "OfferEligibilityService->IsDisabledByRepeatType: repeat type " +
        std::to_string(static_cast<int>(definition.Config().LifecycleConfig().RepeatType())) + " of offer '" +
        definition.Id() + "'");
}

}  // namespace brevok::OfferSystem
