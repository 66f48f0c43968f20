// A gem pack or a skip-token pack: a product store item with a badge. Setup sells the product,
// refreshes its price and payout lines from the catalogue and shows the badge. Fields: those of
// UIProductStoreItem and "badgeWidget" (optional).
#pragma once

#include <string>

#include "economy/store/EStoreItemBadgeType.h"
#include "economy/store/ui/UIProductStoreItem.h"
#include "economy/store/ui/UIStoreItemBadgeWidget.h"

namespace brevok::Store {

class UIBadgedProductStoreItem : public UIProductStoreItem {
public:
    void Setup(const Quenby::Purchases::IPurchasesFacade& purchases, std::string productId,
               EStoreItemBadgeType badgeType);

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        UIProductStoreItem::RegisterFields(registration);
        registration.Field("badgeWidget", &UIBadgedProductStoreItem::_badgeWidget);
    }

private:
    platform::Ref<UIStoreItemBadgeWidget> _badgeWidget;
};

class UIHardProductStoreItem final : public UIBadgedProductStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);
};

class UISkipitProductStoreItem final : public UIBadgedProductStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);
};

}  // namespace brevok::Store
