/*
 * Registers the supply pack widget under the component name that scenes use, with no fields beyond
 * those its RegisterFields call adds.
 */
#include "economy/store/packs/UISupplyPackStoreItem.h"

#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UISupplyPackStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UISupplyPackStoreItem>("UISupplyPackStoreItem");
    RegisterFields(registration);
}

}  // namespace brevok::Store
