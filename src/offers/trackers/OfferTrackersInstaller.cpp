/*
 * Registers with the container what is needed to turn a condition's config into a running tracker:
 * the composite factory, the provider in front of it and one small factory for each pair of config
 * class and tracker class. A creation request enters at OfferTrackerProvider, goes on to the
 * composite and ends in one of the factories bound here. The controllers that work on whole groups
 * of trackers are optional, because a caller may bind them itself. Nothing is tracked here; the
 * function only records bindings.
 */
#include "offers/trackers/OfferTrackersInstaller.h"

#include "app/info/IDateTimeProvider.h"
#include "app/info/versions/AppVersionsHandler.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrencyManager.h"
#include "monetization/ads/core/AdsController.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistryProvider.h"
#include "offers/core/IOffersPurchaseObserver.h"
#include "offers/core/OffersSessionTracker.h"
#include "offers/trackers/IOffersAlbumsProvider.h"
#include "offers/trackers/OfferTargetsController.h"
#include "offers/trackers/OfferTrackerCompositeFactory.h"
#include "offers/trackers/OfferTrackerController.h"
#include "offers/trackers/OfferTrackerFactory.h"
#include "offers/trackers/OfferTrackerProvider.h"
#include "offers/trackers/OfferTriggersController.h"
#include "offers/trackers/targets/OfferTargetAlbumActiveTracker.h"
#include "offers/trackers/targets/OfferTargetCurrencyAmountTracker.h"
#include "offers/trackers/targets/OfferTargetForcedAdsTracker.h"
#include "offers/trackers/targets/OfferTargetMainLevelTracker.h"
#include "offers/trackers/targets/OfferTargetMinClientVersionTracker.h"
#include "offers/trackers/targets/OfferTargetPayerStatusTracker.h"
#include "offers/trackers/targets/OfferTargetSkinPayoutNotObtainedTracker.h"
#include "offers/trackers/triggers/OfferTriggerAdShownTracker.h"
#include "offers/trackers/triggers/OfferTriggerAlbumEndingTracker.h"
#include "offers/trackers/triggers/OfferTriggerCurrencySpentTracker.h"
#include "offers/trackers/triggers/OfferTriggerLevelProgressionConsecutiveTracker.h"
#include "offers/trackers/triggers/OfferTriggerLevelProgressionTracker.h"
#include "offers/trackers/triggers/OfferTriggerPurchasedOfferTracker.h"
#include "offers/trackers/triggers/OfferTriggerSessionStartTracker.h"
#include "platform/di/Container.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::OfferSystem {

namespace {

// Ties a config class to the tracker class that serves it. The factory is bound under its
// interfaces only, not under its own type, so other code reaches it through those interfaces and
// not by naming the template instance.
template <class TConfig, class TTracker>
void BindFactory(platform::di::Container& container) {
    container.BindInterfacesTo<OfferTrackerFactory<TConfig, TTracker>>().AsSingle();
}

}  // namespace

// A new condition type needs a BindFactory line here for its tracker, and its config class must
// also be listed in OffersBalanceTrackerFactory.cpp before condition lines can build it.
void OfferTrackersInstaller::InstallBindings(platform::di::Container& container, bool withGroupControllers) {
    // A caller that passes false must bind these three itself if it needs them; the bindings below
    // are made in both cases.
    if (withGroupControllers) {
        container.BindInterfacesAndSelfTo<OfferTriggersController>().AsSingle();
        container.BindInterfacesAndSelfTo<OfferTargetsController>().AsSingle();
        container.BindInterfacesAndSelfTo<OfferTrackerControllerFactory>().AsSingle();
    }
    container.BindInterfacesAndSelfTo<OfferTrackerCompositeFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<OfferTrackerProvider>().AsSingle();
    // The order of these calls is the order in which the composite asks the factories, so put a
    // new target among the targets and a new trigger after them. Both template arguments must
    // belong to the same condition.
    BindFactory<OfferTargetCurrencyAmountConfig, OfferTargetCurrencyAmountTracker>(container);
    BindFactory<OfferTargetMainLevelConfig, OfferTargetMainLevelTracker>(container);
    BindFactory<OfferTargetMinClientVersionConfig, OfferTargetMinClientVersionTracker>(container);
    BindFactory<OfferTargetPayerStatusConfig, OfferTargetPayerStatusTracker>(container);
    BindFactory<OfferTargetForcedAdsConfig, OfferTargetForcedAdsTracker>(container);
    BindFactory<OfferTargetAlbumActiveConfig, OfferTargetAlbumActiveTracker>(container);
    BindFactory<OfferTargetSkinPayoutNotObtainedConfig, OfferTargetSkinPayoutNotObtainedTracker>(container);
    BindFactory<OfferTriggerAdShownConfig, OfferTriggerAdShownTracker>(container);
    BindFactory<OfferTriggerCurrencySpentConfig, OfferTriggerCurrencySpentTracker>(container);
    BindFactory<OfferTriggerLevelProgressionConfig, OfferTriggerLevelProgressionTracker>(container);
    // This is a condition of its own beside plain level progression, with its own config class and
    // tracker class, so neither binding stands in for the other.
    BindFactory<OfferTriggerLevelProgressionConsecutiveConfig,
                OfferTriggerLevelProgressionConsecutiveTracker>(container);
    BindFactory<OfferTriggerPurchasedOfferConfig, OfferTriggerPurchasedOfferTracker>(container);
    BindFactory<OfferTriggerSessionStartConfig, OfferTriggerSessionStartTracker>(container);
    BindFactory<OfferTriggerAlbumEndingConfig, OfferTriggerAlbumEndingTracker>(container);
}

}  // namespace brevok::OfferSystem
