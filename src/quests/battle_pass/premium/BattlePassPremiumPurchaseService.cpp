/*
 * Filters the facade's purchase events down to the running season's premium product and raises
 * this service's own events for them. The product is compared when an event arrives, not when the
 * purchase starts, so a change of season changes what matches.
 */
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"

#include <algorithm>
#include <cctype>

#include "monetization/purchases/IPurchasesFacade.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

namespace {

// The four-iterator form of std::equal makes strings of different length unequal instead of
// reading past the shorter one. The casts are needed because std::tolower is undefined for
// negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

void BattlePassPremiumPurchaseService::Initialize() {
    _subscriptions.Add(_purchases.PurchaseStarted, [this](const std::string& productId, const std::string&) {
        if (IsPremiumProduct(productId)) {
            PurchaseStarted.Invoke();
        }
    });
    _subscriptions.Add(_purchases.PurchaseCompleted,
                       [this](const Quenby::Purchases::PaymentData& payment, const std::string&) {
                           if (IsPremiumProduct(payment.ProductId)) {
                               // PurchaseCompleted goes before PurchaseFinished, so the
                               // activation, which listens to the former, is triggered first.
                               PurchaseCompleted.Invoke();
                               PurchaseFinished.Invoke();
                           }
                       });
    _subscriptions.Add(_purchases.PurchaseFailed,
                       [this](const Quenby::Purchases::PaymentFailureData& failure, const std::string&) {
                           if (IsPremiumProduct(failure.ProductId)) {
                               PurchaseFinished.Invoke();
                           }
                       });
}

bool BattlePassPremiumPurchaseService::StartPurchase() {
    if (!_currentSeason.HasSeason() || !_availability.IsAvailable() || _state.IsPremiumActivated()) {
        return false;
    }
    // Raised before the facade answers, so listeners may see a request for which this method then
    // returns false.
    PurchaseRequested.Invoke();
    return _purchases.InitializePurchase(_currentSeason.GetPremiumProductId(), Placement);
}

bool BattlePassPremiumPurchaseService::IsPremiumProduct(std::string_view productId) const {
    return _currentSeason.HasSeason() && EqualsIgnoringCase(productId, _currentSeason.GetPremiumProductId());
}

}  // namespace brevok::BattlePass
