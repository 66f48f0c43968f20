/*
 * Makes the store screen's component types known to the registry by calling each type's own
 * Register in turn.
 */
#include "economy/store/screen/StoreScreenComponents.h"

#include "economy/store/screen/UIDailySlotsBadgeWidget.h"
#include "economy/store/screen/UIStoreNotifierUpdater.h"
#include "economy/store/screen/UIStoreView.h"
#include "economy/store/ui/UIExtraCurrencyItemView.h"
#include "economy/store/ui/UIExtraItemView.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Store {

void RegisterStoreScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIStoreView::Register(registry, injectors);
    UIStoreNotifierUpdater::Register(registry, injectors);
    // Takes the registry alone, as this widget has no Construct and needs no services injected;
    // the other four also register with the injectors.
    UIDailySlotsBadgeWidget::Register(registry);
    UIExtraItemView::Register(registry, injectors);
    UIExtraCurrencyItemView::Register(registry, injectors);
}

}  // namespace brevok::Store
