// Turns a paid premium product into the premium track of the season it was bought in, once. Every
// premium transaction the purchase registry holds is counted once, under "battle_pass.premium_
// transactions": a completed purchase while the menu runs, and one the registry holds but this list
// does not when the menu starts (delivered before the main menu, or the game killed before the flag
// was saved), activates premium for the running season; the flag and the counted transactions are
// committed together. A new season counts every transaction already held, so each season's premium
// is bought again. Activation grants nothing: premium rewards of reached levels become Claimable.
// Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}
namespace brevok::IAPs::Registry {
class IAPPurchaseRegistry;
}

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassPremiumPurchaseService;

class BattlePassPremiumActivationService final : public platform::di::IInitializable,
                                                 public platform::di::IDisposable {
public:
    static constexpr const char* CountedTransactionsKey = "battle_pass.premium_transactions";

    using Inject =
        platform::di::Inject<BattlePassStateService&, BattlePassPremiumPurchaseService&,
                             const IAPs::Registry::IAPPurchaseRegistry&, platform::ISettingsStore&>;
    BattlePassPremiumActivationService(BattlePassStateService& state,
                                       BattlePassPremiumPurchaseService& purchase,
                                       const IAPs::Registry::IAPPurchaseRegistry& registry,
                                       platform::ISettingsStore& store);
    BattlePassPremiumActivationService(const BattlePassPremiumActivationService&) = delete;
    BattlePassPremiumActivationService& operator=(const BattlePassPremiumActivationService&) = delete;

    // Listens to completed purchases and season changes, then activates a paid premium not yet counted.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // Sets the premium flag, counts the premium transactions held so far, commits, PremiumActivated.
    void ActivatePremium();

    platform::Event<> PremiumActivated;

private:
    // Premium transactions of the registry that are not counted yet.
    [[nodiscard]] std::vector<std::string> UncountedTransactions() const;
    void ActivateUncountedPremium();
    void CountHeldTransactions();
    void WriteCounted();

    BattlePassStateService& _state;
    BattlePassPremiumPurchaseService& _purchase;
    const IAPs::Registry::IAPPurchaseRegistry& _registry;
    platform::ISettingsStore& _store;
    std::vector<std::string> _counted;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
