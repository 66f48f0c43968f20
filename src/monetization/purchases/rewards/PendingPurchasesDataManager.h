// The saved list of purchases started and not yet finished ("IAP.pending_purchases"), so that a payment
// arriving later, even in a later run, still knows its placement. The same product may be listed more than
// once; lookups and removals take the first entry. Loaded once on construction; an unreadable saved list is
// logged and starts empty. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/rewards/PendingPurchase.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Purchases::Rewards {

class PendingPurchasesDataManager final {
public:
    static constexpr std::string_view SaveKey = "IAP.pending_purchases";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PendingPurchasesDataManager(platform::ISettingsStore& store);
    PendingPurchasesDataManager(const PendingPurchasesDataManager&) = delete;
    PendingPurchasesDataManager& operator=(const PendingPurchasesDataManager&) = delete;

    [[nodiscard]] bool ContainsPurchase(std::string_view productId) const;
    // The first entry of the product and its index; false, index -1 and an empty record when there is none.
    bool TryGetPurchase(std::string_view productId, PendingPurchase& purchase, int& index) const;
    [[nodiscard]] const std::vector<PendingPurchase>& Purchases() const { return _purchases; }

    // Appends an entry and saves it (committed at once when autoSave is set).
    void AddPurchase(std::string_view productId, std::string_view placement, bool autoSave = true);
    // Removes the product's first entry, when there is one, and saves the list.
    void RemovePurchase(std::string_view productId, bool autoSave = true);
    // Writes the list under its key; autoSave also commits the store.
    void SavePurchases(bool autoSave);
    // Replaces the list by the saved one.
    void LoadPurchases();

private:
    platform::ISettingsStore& _store;
    std::vector<PendingPurchase> _purchases;
};

}  // namespace Quenby::Purchases::Rewards
