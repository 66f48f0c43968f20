/*
 * Registers the coin pack widget under the component name that scenes use, with no fields beyond
 * those inherited from the store item.
 */
#include "economy/store/packs/UISoftPackStoreItem.h"

#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UISoftPackStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UISoftPackStoreItem>("UISoftPackStoreItem");
    RegisterFields(registration);
}

}  // namespace brevok::Store
