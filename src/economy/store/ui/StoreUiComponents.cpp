/*
 * Registers the store's widget types with the component registry in one call. The two timer
 * widgets also receive the injectors, while the other four register with the registry alone.
 */
#include "economy/store/ui/StoreUiComponents.h"

#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "economy/store/ui/UIProductStoreItem.h"
#include "economy/store/ui/UIStoreItem.h"
#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "economy/store/ui/UITimerWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Store {

// Both references are only passed on to the widgets' own Register methods; nothing is kept here.
void RegisterStoreUiComponents(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    UILocalizedTimerWidget::Register(registry, injectors);
    UITimerWidget::Register(registry, injectors);
    UIStoreItem::Register(registry);
    UIStoreItemBadgeWidget::Register(registry);
    UIStoreItemStateWidget::Register(registry);
    UIProductStoreItem::Register(registry);
}

}  // namespace brevok::Store
