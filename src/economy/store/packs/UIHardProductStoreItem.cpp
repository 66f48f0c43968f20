/*
 * Points a badged product widget at a product and its badge, and registers the gem pack and
 * skip-token pack widgets, which differ only in their component names.
 */
#include "economy/store/packs/UIHardProductStoreItem.h"

#include <utility>

#include "platform/ui/Button.h"

namespace brevok::Store {

void UIBadgedProductStoreItem::Setup(const Quenby::Purchases::IPurchasesFacade& purchases,
                                     std::string productId, EStoreItemBadgeType badgeType) {
    ChangeProductId(std::move(productId));
    // The refresh is given no product id, so the widget's new id has to be set before it.
    UpdateProductInfo(purchases);
    if (UIStoreItemBadgeWidget* badge = _badgeWidget.Get()) {
        badge->UpdateContent(badgeType);
    }
}

void UIHardProductStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIHardProductStoreItem>("UIHardProductStoreItem");
    RegisterFields(registration);
}

void UISkipitProductStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UISkipitProductStoreItem>("UISkipitProductStoreItem");
    RegisterFields(registration);
}

}  // namespace brevok::Store
