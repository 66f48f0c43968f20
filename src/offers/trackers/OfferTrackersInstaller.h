// Binds the tracker services: the composite factory, the provider, one factory per condition type
// (targets, then triggers, in the order the composite asks them), the two group controllers and
// the tracker controllers' factory (IOfferTrackerControllerFactory).
// Needs bound: IDateTimeProvider, CurrencyManager, AdsController, ILevelProvider,
// AppVersionsHandler, IAPPurchaseRegistryProvider, IPurchasesFacade, SkinSystem,
// SkinLockStateService, IOffersAlbumsProvider, OffersSessionTracker and GameplayCompleteHandler;
// IOffersPurchaseObserver when bound.
#pragma once

namespace platform::di {
class Container;
}

namespace brevok::OfferSystem {

class OfferTrackersInstaller {
public:
    // The factories and the composite; then OfferTargetsController, OfferTriggersController and the
    // controllers' factory unless withGroupControllers is false (the system binds them in its order).
    static void InstallBindings(platform::di::Container& container, bool withGroupControllers = true);
};

}  // namespace brevok::OfferSystem
