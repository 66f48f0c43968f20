/*
 * Matches recorded purchases to the current offers and announces the matching ones together
 * through OffersPurchased. While that event runs, listeners can call TryClaimPurchase so that one
 * of them alone handles a given offer. The claims last until the outermost announcement ends.
 */
#include "offers/system/OffersPurchaseObserver.h"

#include <algorithm>
#include <utility>

#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/core/OfferIdEquality.h"
#include "offers/system/OffersSettingsStore.h"

namespace brevok::OfferSystem {

void OffersPurchaseObserver::Initialize() {
    _subscriptions.Add(
        _registry.IAPPurchased,
        [this](const brevok::IAPs::Registry::IAPPurchaseRecord& record) { OnPurchased(record); });
}

// Outside an announcement the answer is true and nothing is recorded. During one, the first call
// for a definition gives true and later calls give false; definitions are told apart by address.
bool OffersPurchaseObserver::TryClaimPurchase(const OfferDefinition& definition) {
    if (!_isAnnouncing) {
        return true;
    }
    if (std::find(_claimed.begin(), _claimed.end(), &definition) != _claimed.end()) {
        return false;
    }
    _claimed.push_back(&definition);
    return true;
}

void OffersPurchaseObserver::OnPurchased(const brevok::IAPs::Registry::IAPPurchaseRecord& record) {
    std::vector<OfferDefinition*> bought;
    for (const auto& definition : _definitions.OfferDefinitions()) {
        // Several offers may sell the same product, so the search goes on after a match.
        if (EqualsIgnoreCase(definition->Config().IapId(), record.ProductId())) {
            bought.push_back(definition.get());
        }
    }
    if (bought.empty()) {
        return;
    }
    OffersSettingsStore::CommitHold hold(_store);
    // A purchase announced from inside another one's announcement shares its claims.
    struct AnnouncementScope {
        OffersPurchaseObserver& owner;
        // The outer announcement stores false here and a nested one true, so the nested one's end
        // keeps the flag and the claims, and the outer one's end resets both. The destructor does
        // this even when a listener throws.
        bool wasAnnouncing;
        ~AnnouncementScope() {
            owner._isAnnouncing = wasAnnouncing;
            if (!wasAnnouncing) {
                owner._claimed.clear();
            }
        }
    } scope{*this, std::exchange(_isAnnouncing, true)};
    OffersPurchased.Invoke(bought);
}

}  // namespace brevok::OfferSystem
