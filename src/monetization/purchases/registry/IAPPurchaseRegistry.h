// The game's own saved record of completed purchases ("iap_purchases_records", {"Items": [...]}),
// independent of the store: whether a product was ever bought. A transaction is registered once per
// product. Loaded on construction; an unreadable saved list starts empty and is overwritten at the next
// registration. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/registry/IAPPurchaseRecord.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::IAPs::Registry {

class IAPPurchaseRegistry final {
public:
    static constexpr std::string_view SaveKey = "iap_purchases_records";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit IAPPurchaseRegistry(platform::ISettingsStore& store);
    IAPPurchaseRegistry(const IAPPurchaseRegistry&) = delete;
    IAPPurchaseRegistry& operator=(const IAPPurchaseRegistry&) = delete;

    // The product has at least one record (exact id).
    [[nodiscard]] bool IsPurchased(std::string_view productId) const;
    [[nodiscard]] const std::vector<IAPPurchaseRecord>& AllPurchaseRecords() const {
        return _purchaseRecords;
    }
    // Records the payment unless its product already holds its transaction id: the list is written to the
    // store without committing it, then PurchaseRegistered is raised. True when a record was added.
    bool TryRegisterPurchase(const Quenby::Purchases::PaymentData& payment);

    platform::Event<const IAPPurchaseRecord&> PurchaseRegistered;

private:
    void Save();

    platform::ISettingsStore& _store;
    std::vector<IAPPurchaseRecord> _purchaseRecords;
    std::map<std::string, std::vector<std::size_t>, std::less<>> _purchasesByProductId;
};

}  // namespace brevok::IAPs::Registry
