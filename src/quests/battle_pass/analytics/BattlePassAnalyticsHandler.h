// Reports the player's way through the pass: the unlock once per device, the screen's opening (and
// the premium offer's show), every level reached (by points or bought), every reward claimed, the
// "Hard" spent on a level, and the premium offer's click and purchase. The season number, points and
// premium flag are read when each event arrives. Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrencyManager;
class CurrenciesAnalyticsBridge;
}  // namespace Quenby::Currencies
namespace brevok::OfferSystem {
class OfferSystemAnalytics;
}

namespace brevok::BattlePass {

class BattlePassAnalytics;
class BattlePassLevelPurchaseService;
class BattlePassRewardsService;
class IBattlePassScreenEvents;
class BattlePassAvailabilityService;
class BattlePassAnalyticsStorage;
class BattlePassStateService;
class BattlePassPointsService;
class BattlePassProgressProvider;
class BattlePassPremiumPurchaseService;

// Owns nothing but its subscription bag; the services are held by reference and must outlive it.
// It reacts to events between Initialize and Dispose, and both calls belong to whoever manages its
// lifetime.
class BattlePassAnalyticsHandler final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    // These three texts go with every offer action, so "show", "click" and "purchase" of the
    // premium offer carry the same identity and can be counted against each other. Changing one of
    // them separates new reports from those already collected.
    static constexpr const char* OfferId = "battle_pass_premium";
    static constexpr const char* OfferType = "battle_pass";
    static constexpr const char* OfferPlacement = "battle_pass";

    using Inject = platform::di::Inject<
        BattlePassAnalytics&, BattlePassLevelPurchaseService&, BattlePassRewardsService&,
        IBattlePassScreenEvents&, BattlePassAvailabilityService&, BattlePassAnalyticsStorage&,
        BattlePassStateService&, BattlePassPointsService&, const BattlePassProgressProvider&,
        BattlePassPremiumPurchaseService&, Quenby::Currencies::CurrencyManager&,
        Quenby::Currencies::CurrenciesAnalyticsBridge&, OfferSystem::OfferSystemAnalytics&>;
    // Only stores the references. Subscribing waits for Initialize, so no event can arrive while
    // the object is being built. The parameter types stand in the same order as in the Inject list
    // above.
    BattlePassAnalyticsHandler(BattlePassAnalytics& analytics, BattlePassLevelPurchaseService& levelPurchase,
                               BattlePassRewardsService& rewards, IBattlePassScreenEvents& screen,
                               BattlePassAvailabilityService& availability,
                               BattlePassAnalyticsStorage& storage, BattlePassStateService& state,
                               BattlePassPointsService& points, const BattlePassProgressProvider& progress,
                               BattlePassPremiumPurchaseService& premiumPurchase,
                               Quenby::Currencies::CurrencyManager& currencies,
                               Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                               OfferSystem::OfferSystemAnalytics& offers)
        : _analytics(analytics),
          _levelPurchase(levelPurchase),
          _rewards(rewards),
          _screen(screen),
          _availability(availability),
          _storage(storage),
          _state(state),
          _points(points),
          _progress(progress),
          _premiumPurchase(premiumPurchase),
          _currencies(currencies),
          _currenciesAnalytics(currenciesAnalytics),
          _offers(offers) {}
    // The subscribed lambdas hold the address of this object, so a copy would not be the one they
    // call. Declaring the copy operations also leaves the class without implicit moves.
    BattlePassAnalyticsHandler(const BattlePassAnalyticsHandler&) = delete;
    BattlePassAnalyticsHandler& operator=(const BattlePassAnalyticsHandler&) = delete;

    // Subscribes to the eight events, then tries the unlock event.
    void Initialize() override;
    // Drops the lambdas that hold this, so services living longer than the handler no longer call
    // into it.
    void Dispose() override { _subscriptions.Clear(); }

private:
    // May be called any number of times; it does nothing until the pass is available with a
    // season, and nothing again once the flag is saved.
    void TryTrackUnlock();
    // Passes action on unchanged, together with the three offer constants.
    void TrackOfferAction(const char* action);

    BattlePassAnalytics& _analytics;
    BattlePassLevelPurchaseService& _levelPurchase;
    BattlePassRewardsService& _rewards;
    IBattlePassScreenEvents& _screen;
    BattlePassAvailabilityService& _availability;
    // Keeps the unlock flag in the settings, so it survives a restart.
    BattlePassAnalyticsStorage& _storage;
    // Supplies season number, points and premium flag to the handlers, and its SeasonChanged
    // triggers another unlock try.
    BattlePassStateService& _state;
    BattlePassPointsService& _points;
    // Needed for the unlock alone: the level-up, claim and open events bring their own level with
    // them.
    const BattlePassProgressProvider& _progress;
    BattlePassPremiumPurchaseService& _premiumPurchase;
    // Looks up the hard currency by id when a level is bought; the result can be null.
    Quenby::Currencies::CurrencyManager& _currencies;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    OfferSystem::OfferSystemAnalytics& _offers;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::BattlePass
