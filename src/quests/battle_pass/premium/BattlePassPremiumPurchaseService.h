// Starts the purchase of the running season's premium product and relays how purchases of it go:
// PurchaseRequested (the player asked), PurchaseStarted, PurchaseCompleted then PurchaseFinished, or
// only PurchaseFinished when it failed. Other products are ignored; the placement is not looked at,
// so a completed premium purchase from any source counts. Main thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::BattlePass {

class BattlePassStateService;
class BattlePassAvailabilityService;
class BattlePassCurrentSeasonProvider;

class BattlePassPremiumPurchaseService final : public platform::di::IInitializable,
                                               public platform::di::IDisposable {
public:
    static constexpr const char* Placement = "battle_pass";

    using Inject =
        platform::di::Inject<const BattlePassStateService&, const BattlePassAvailabilityService&,
                             const BattlePassCurrentSeasonProvider&, Quenby::Purchases::IPurchasesFacade&>;
    BattlePassPremiumPurchaseService(const BattlePassStateService& state,
                                     const BattlePassAvailabilityService& availability,
                                     const BattlePassCurrentSeasonProvider& currentSeason,
                                     Quenby::Purchases::IPurchasesFacade& purchases)
        : _state(state), _availability(availability), _currentSeason(currentSeason), _purchases(purchases) {}
    BattlePassPremiumPurchaseService(const BattlePassPremiumPurchaseService&) = delete;
    BattlePassPremiumPurchaseService& operator=(const BattlePassPremiumPurchaseService&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    // False, doing nothing, without a season, while the pass is unavailable or with premium active;
    // otherwise PurchaseRequested, then the facade's answer to the purchase request.
    bool StartPurchase();
    // The running season's product id, ignoring case; false without a season.
    [[nodiscard]] bool IsPremiumProduct(std::string_view productId) const;

    platform::Event<> PurchaseRequested;
    platform::Event<> PurchaseStarted;
    platform::Event<> PurchaseCompleted;
    platform::Event<> PurchaseFinished;

private:
    const BattlePassStateService& _state;
    const BattlePassAvailabilityService& _availability;
    const BattlePassCurrentSeasonProvider& _currentSeason;
    Quenby::Purchases::IPurchasesFacade& _purchases;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
