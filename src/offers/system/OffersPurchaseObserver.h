// Turns every purchase the game's purchase registry records into OffersPurchased with the offers
// selling that product (case-insensitive ids, collection order); nothing is raised when no offer
// sells it. While it announces, commits of the offers' store are held, so the offers' writes for
// the purchase go out in the registry's own commit with the grant.
#pragma once

#include <vector>

#include "offers/core/IOffersPurchaseObserver.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::IAPs::Registry {
class IAPPurchaseRegistryProvider;
struct IAPPurchaseRecord;
}  // namespace brevok::IAPs::Registry

namespace brevok::OfferSystem {

class OfferDefinitionsCollection;
class OffersSettingsStore;

class OffersPurchaseObserver final : public IOffersPurchaseObserver,
                                     public platform::di::IInitializable,
                                     public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IOffersPurchaseObserver>;
    using Inject = platform::di::Inject<brevok::IAPs::Registry::IAPPurchaseRegistryProvider&,
                                        OfferDefinitionsCollection&, OffersSettingsStore&>;
    OffersPurchaseObserver(brevok::IAPs::Registry::IAPPurchaseRegistryProvider& registry,
                           OfferDefinitionsCollection& definitions, OffersSettingsStore& store)
        : _registry(registry), _definitions(definitions), _store(store) {}
    OffersPurchaseObserver(const OffersPurchaseObserver&) = delete;
    OffersPurchaseObserver& operator=(const OffersPurchaseObserver&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    bool TryClaimPurchase(const OfferDefinition& definition) override;

private:
    void OnPurchased(const brevok::IAPs::Registry::IAPPurchaseRecord& record);

    brevok::IAPs::Registry::IAPPurchaseRegistryProvider& _registry;
    OfferDefinitionsCollection& _definitions;
    OffersSettingsStore& _store;
    platform::SubscriptionBag _subscriptions;
    bool _isAnnouncing = false;
    std::vector<const OfferDefinition*> _claimed;
};

}  // namespace brevok::OfferSystem
