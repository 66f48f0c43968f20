// The purchases library's single entry point. It initialises the store as the start-up step "iap" (one
// shared run), starts purchases for a placement, restores, answers product and payout lookups, and turns
// the store's (and the emulation's) callbacks into purchase events. A delivered payment is granted only
// once: an order the ledger already holds is confirmed with nothing granted and no event; a product the
// catalog lacks fails (ProductUnavailable) and stays unconfirmed for the store to deliver again; any other
// payment is handed to the reward bookkeeping, whose pending reward the game grants synchronously, then
// PurchaseCompleted is raised and, once all of the order's items are granted, the order confirmed (in the
// scheduler's next step). A delivery with a pending purchase and an order not
// in the ledger is fresh, even while a restore runs; a restore the store leaves unanswered ends (false)
// after the configured time limit. One per app (eager, the project container); main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/loading/IIAPManager.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/core/PurchasesConfig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases::Wrappers {
class IMainPurchasesWrapper;
namespace Emulation {
class EmulationPurchasesWrapper;
}
}  // namespace Quenby::Purchases::Wrappers

namespace Quenby::Purchases::Rewards {
class IapRewardsController;
}

namespace Quenby::Purchases {

class IProductPayoutRewardConverter;

class IAPManager final : public IPurchasesFacade,
                         public project::Loading::IIAPManager,
                         public platform::di::IInitializable,
                         public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IPurchasesFacade, project::Loading::IIAPManager>;
    using Inject =
        platform::di::Inject<Wrappers::IMainPurchasesWrapper&,
                             Wrappers::Emulation::EmulationPurchasesWrapper&, Rewards::IapRewardsController&,
                             const PurchasesConfig&, IProductPayoutRewardConverter*>;
    IAPManager(Wrappers::IMainPurchasesWrapper& mainWrapper,
               Wrappers::Emulation::EmulationPurchasesWrapper& emulation,
               Rewards::IapRewardsController& rewards, const PurchasesConfig& config,
               IProductPayoutRewardConverter* converter);
    ~IAPManager() override;
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Subscribes to the store's and the emulation's payments, failures, deferrals and restore ends.
    void Initialize() override;
    // Removes the subscriptions and ends a running restore's time limit.
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const { return _initializationResult.has_value(); }
    [[nodiscard]] bool IsInitializedSuccess() const override { return _initializationResult.value_or(false); }
    [[nodiscard]] bool IsPurchasesInitialized() const { return _purchasesInitializationResult.has_value(); }
    [[nodiscard]] bool IsPurchasesInitializedSuccess() const {
        return _purchasesInitializationResult.value_or(false);
    }
    [[nodiscard]] bool IsRestoring() const { return _isRestoringInProcess; }
    [[nodiscard]] const PurchasesConfig& Config() const { return _config; }
    [[nodiscard]] Rewards::IapRewardsController& RewardsController() { return _rewards; }
    [[nodiscard]] Wrappers::Emulation::EmulationPurchasesWrapper& Emulation() { return _emulation; }

    // The start-up step "iap": connects and fetches products, then fetches the player's purchases. The
    // first call starts the one run with its token; later calls get the same task.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;
    // False (warning "IAP isn't initialized yet!") before the connection stage ended; otherwise saves
    // the pending purchase, raises PurchaseStarted and asks the emulation (while active) or the store.
    bool InitializePurchase(std::string_view productId, std::string_view placement) override;
    // False before initialisation or while a restore runs; otherwise raises RestoreStarted and asks the
    // store, whose RestoreFinished (or the time limit) ends the restore.
    bool TryRestorePurchases(std::string_view placement);
    [[nodiscard]] bool IsNonConsumablePurchased(std::string_view productId) const override;
    bool TryGetProduct(std::string_view productId, ProductData& product) const override;
    bool TryGetProductPayouts(std::string_view productId, ProductPayoutsData& payouts) const override;
    // Through the game's converter; false with "no payout converter is bound" without one.
    bool TryConvert(const ProductPayoutData& payout, project::Rewards::RewardEntityData& reward,
                    std::string& error) const override;

    // Initialized, PurchaseStarted, PurchaseCompleted and PurchaseFailed are the facade's own.
    platform::Event<bool> PurchasesInitialized;
    // Raised with the product id and placement when the store holds a started order for approval.
    platform::Event<const std::string&, const std::string&> PurchaseDeferred;
    platform::Event<const std::string&> RestoreStarted;
    platform::Event<bool> RestoreFinished;

private:
    platform::Task<bool> RunInitialization(platform::CancellationToken token);
    platform::Task<void> RunRestoreTimeLimit(platform::CancellationToken token);
    void OnPurchaseCompleted(const PaymentData& payment, bool fromStore);
    void OnPurchaseFailed(const PaymentFailureData& failure);
    void OnPurchaseDeferred(const std::string& productId);
    void OnRestoreFinished(bool success);
    void EndRestore(bool success);
    // Confirms an order once every item of its delivery was granted (or granted before); a store delivers
    // a cart's items one after the other, so the answer waits for the scheduler's next step.
    void VoteConfirmation(const std::string& transactionId, bool granted);
    platform::Task<void> RunConfirmations(platform::CancellationToken token);
    [[nodiscard]] std::string PlacementOf(std::string_view productId) const;

    Wrappers::IMainPurchasesWrapper& _mainPurchasesWrapper;
    Wrappers::Emulation::EmulationPurchasesWrapper& _emulation;
    Rewards::IapRewardsController& _rewards;
    const PurchasesConfig& _config;
    IProductPayoutRewardConverter* _converter = nullptr;
    std::unordered_map<std::string, std::string> _activePurchases;
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{
        [this] { return RunInitialization(_initializationToken); }};
    std::optional<bool> _initializationResult;
    std::optional<bool> _purchasesInitializationResult;
    platform::SubscriptionBag _subscriptions;
    platform::CancellationTokenSource _restoreTimeLimit;
    platform::Task<void> _restoreTimer;
    platform::CancellationTokenSource _lifetime;
    std::vector<std::pair<std::string, bool>> _confirmationVotes;
    platform::Task<void> _confirmations;
    bool _confirmationsScheduled = false;
    bool _isRestoringInProcess = false;
};

}  // namespace Quenby::Purchases
