// The facade's entry to the three saved stores: pending purchases, pending rewards and applied counts,
// and the ledger of granted store orders. It never grants content: it records a pending reward, whose
// Added event lets the game grant synchronously, and CommitReward makes the game's grant, its ledger
// entry, its registry record and the pending reward's removal one commit of the settings store.
// One per app; main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "monetization/purchases/rewards/AppliedPurchasesDataManager.h"
#include "monetization/purchases/rewards/AppliedTransactionsLedger.h"
#include "monetization/purchases/rewards/PendingPurchasesDataManager.h"
#include "monetization/purchases/rewards/PendingRewardsDataManager.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::IAPs::Registry {
class IAPPurchaseRegistry;
}

namespace Quenby::Purchases::Rewards {

class IapRewardsController final {
public:
    using Inject =
        platform::di::Inject<PendingPurchasesDataManager&, PendingRewardsDataManager&,
                             AppliedPurchasesDataManager&, AppliedTransactionsLedger&,
                             brevok::IAPs::Registry::IAPPurchaseRegistry&, platform::ISettingsStore&>;
    IapRewardsController(PendingPurchasesDataManager& pendingPurchases,
                         PendingRewardsDataManager& pendingRewards, AppliedPurchasesDataManager& applied,
                         AppliedTransactionsLedger& ledger,
                         brevok::IAPs::Registry::IAPPurchaseRegistry& registry,
                         platform::ISettingsStore& store);
    IapRewardsController(const IapRewardsController&) = delete;
    IapRewardsController& operator=(const IapRewardsController&) = delete;

    [[nodiscard]] const PendingPurchasesDataManager& PendingPurchases() const { return _pendingPurchases; }
    [[nodiscard]] const PendingRewardsDataManager& PendingRewards() const { return _pendingRewards; }
    [[nodiscard]] const AppliedPurchasesDataManager& AppliedPurchases() const { return _applied; }
    [[nodiscard]] const AppliedTransactionsLedger& Ledger() const { return _ledger; }

    // Adds the pending purchase (saved).
    void ProcessPurchaseStarted(std::string_view productId, std::string_view placement);
    // Outside a restore, removes the product's first pending purchase (saved).
    void ProcessPurchaseFinished(std::string_view productId, std::string_view placement, bool isRestoring);
    // Records a pending reward for a delivered payment (saved; Added fires) and counts the application. An
    // empty placement takes the pending purchase's; the delivery is fresh when a pending purchase exists
    // and it is not part of a restore. A non-consumable applied before is only logged (false: no pending
    // reward; a given order is entered in the ledger, committed). payment carries the transaction id and
    // quantity into the pending reward (null for re-deliveries of owned products); a payment whose pending
    // reward is still waiting (a run stopped before the grant) hands that same reward to the game again
    // instead of recording a second one.
    bool ProcessPurchaseCompleted(std::string_view productId, const ProductData& productData,
                                  const ProductPayoutsData& payoutsData, std::string_view placement,
                                  bool isRestoring, const PaymentData* payment = nullptr);
    // A duplicate-transaction failure: applies a non-consumable (not fresh); other types apply nothing.
    // True when a pending reward was recorded.
    bool ProcessPurchaseFailed(std::string_view productId, const ProductData& productData,
                               const ProductPayoutsData& payoutsData, std::string_view placement,
                               bool isRestoring);

    // Grants a pending reward exactly once: removes it from the pending rewards, enters its order in the
    // ledger and the registry (all set, not committed), calls grant, whose changes join them, and commits
    // everything with one Save. A reward whose order the ledger already holds is only removed (grant is
    // not called). Returns whether grant was called.
    bool CommitReward(const PendingReward& reward, const std::function<void()>& grant);
    // Commits every change set in the settings store so far.
    void Commit();

private:
    bool ApplyPurchase(std::string_view productId, const ProductData& productData, std::string_view placement,
                       bool isSuccessPurchasing, bool isRestoring, const PaymentData* payment);

    PendingPurchasesDataManager& _pendingPurchases;
    PendingRewardsDataManager& _pendingRewards;
    AppliedPurchasesDataManager& _applied;
    AppliedTransactionsLedger& _ledger;
    brevok::IAPs::Registry::IAPPurchaseRegistry& _registry;
    platform::ISettingsStore& _store;
    // Products whose pending purchase a completion already handed to its pending reward; their
    // finish removes nothing more.
    std::vector<std::string> _handedOff;
};

}  // namespace Quenby::Purchases::Rewards
