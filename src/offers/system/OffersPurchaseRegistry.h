// Which offers were ever bought: one record per offer id, appended when a registered purchase
// bought the offer and never removed. Saved under "offer.purchases_records" as {"Items": [{"_offerId"}]};
// a missing or unreadable text loads as an empty list. The list is set in the store without a
// commit: it is written inside the purchase registry's announcement, whose own commit follows.
#pragma once

#include <string_view>
#include <vector>

#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/system/OfferPurchaseRecord.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::OfferSystem {

class OffersPurchaseRegistry final : public IOffersPurchaseRegistry,
                                     public platform::di::IInitializable,
                                     public platform::di::IDisposable {
public:
    static constexpr std::string_view PrefsKey = "offer.purchases_records";

    using Interfaces = platform::di::Interfaces<IOffersPurchaseRegistry>;
    using Inject = platform::di::Inject<IOffersPurchaseObserver&, platform::ISettingsStore&>;
    OffersPurchaseRegistry(IOffersPurchaseObserver& observer, platform::ISettingsStore& store);
    OffersPurchaseRegistry(const OffersPurchaseRegistry&) = delete;
    OffersPurchaseRegistry& operator=(const OffersPurchaseRegistry&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool HasPurchase(std::string_view offerId) const override;
    [[nodiscard]] const std::vector<OfferPurchaseRecord>& Records() const { return _records; }
    [[nodiscard]] static std::string_view GetPrefsKey() { return PrefsKey; }

private:
    void OnOffersPurchased(const std::vector<OfferDefinition*>& definitions);
    void Load();
    void Save();

    IOffersPurchaseObserver& _observer;
    platform::ISettingsStore& _store;
    std::vector<OfferPurchaseRecord> _records;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::OfferSystem
