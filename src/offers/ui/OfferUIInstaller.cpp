/*
 * Sets up the offer UI's objects as singles in the container it is given. The two install calls
 * belong together: OffersPopupPresenter takes an IGamePopupDiSpawnService in its constructor, and
 * InstallPopupSpawner provides one that works on this same container.
 */
#include "offers/ui/OfferUIInstaller.h"

#include <memory>

#include "menu/shell/PopupDISpawnService.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemWindowSlot.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/system/OfferSystemWindowQueue.h"
#include "offers/system/OffersPopupController.h"
#include "offers/ui/OfferButtonFactory.h"
#include "offers/ui/OfferButtonsSlot.h"
#include "offers/ui/OffersPopupPresenter.h"
#include "platform/di/Container.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

void OfferUIInstaller::InstallPopupSpawner(platform::di::Container& container) {
    // The app's spawner injects from the app's container, which cannot see the offer system.
    container.Bind<Menu::IGamePopupDiSpawnService>()
        .To<Menu::PopupDISpawnService>()
        .FromFactory([](platform::di::Container& owner) {
            // Passing owner on, and not just the popup service, is what lets spawned popups be
            // injected from the offer system's container.
            return std::make_unique<Menu::PopupDISpawnService>(owner.Resolve<platform::PopupService>(), owner);
        })
        .AsSingle();
}

void OfferUIInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<OffersPopupPresenter>().AsSingle();
    container.Bind<OffersPopupController>().AsSingle();
    // NonLazy, so the queue exists without waiting for something to resolve it.
    container.BindInterfacesAndSelfTo<OfferSystemWindowQueue>().AsSingle().NonLazy();
    // Built by hand because its constructor takes the container itself next to the UI system.
    container.Bind<OfferButtonFactory>()
        .FromFactory([](platform::di::Container& owner) {
            return std::make_unique<OfferButtonFactory>(owner.Resolve<platform::UiSystem>(), owner);
        })
        .AsSingle();
    // Bound by its interfaces alone, not by its own type, and created eagerly so the connection is
    // made without a request for it.
    container.BindInterfacesTo<OfferButtonsSlotConnection>().AsSingle().NonLazy();
}

}  // namespace brevok::OfferSystem::UI
