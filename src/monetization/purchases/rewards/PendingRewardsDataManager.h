// The saved list of completed purchases whose content is still to be granted ("IAP.pending_rewards"). The
// game consumes them (Added is raised after a record is appended and saved). Records saved before the
// transaction id was kept load with an empty one. Loaded once on construction; an unreadable saved list is
// logged and starts empty. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/rewards/PendingReward.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Purchases::Rewards {

class PendingRewardsDataManager final {
public:
    static constexpr std::string_view SaveKey = "IAP.pending_rewards";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PendingRewardsDataManager(platform::ISettingsStore& store);
    PendingRewardsDataManager(const PendingRewardsDataManager&) = delete;
    PendingRewardsDataManager& operator=(const PendingRewardsDataManager&) = delete;

    [[nodiscard]] int PurchasesCount() const { return static_cast<int>(_items.size()); }
    // The record at index; index must lie in 0..PurchasesCount()-1.
    [[nodiscard]] const PendingReward& GetPurchase(int index) const;
    // The first record of that transaction of that product; false when there is none or the id is empty.
    bool TryFindTransaction(std::string_view productId, std::string_view transactionId, PendingReward& reward,
                            int& index) const;

    // Appends the record, saves it (committed at once when autoSave is set), then raises Added.
    void AddPurchase(const PendingReward& reward, bool autoSave = true);
    void AddPurchase(std::string_view productId, std::string_view placement, bool isSuccessPurchasing,
                     bool isRestoring, bool autoSave = true);
    // Removes the record at index (out of range does nothing) and saves when autoSave is set.
    void RemovePurchase(int index, bool autoSave);
    // Removes the first equal record and saves when autoSave is set; false when there was none.
    bool RemovePurchase(const PendingReward& reward, bool autoSave);
    // Writes the list under its key; autoSave also commits the store.
    void SavePurchases(bool autoSave);
    void LoadPurchases();

    // Raised with a record after it was appended.
    platform::Event<const PendingReward&> Added;

private:
    platform::ISettingsStore& _store;
    std::vector<PendingReward> _items;
};

}  // namespace Quenby::Purchases::Rewards
