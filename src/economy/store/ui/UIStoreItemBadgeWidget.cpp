/*
 * Turns a badge type into the active state of two optional objects, each handled on its own so
 * that either may be absent.
 */
#include "economy/store/ui/UIStoreItemBadgeWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::Store {

void UIStoreItemBadgeWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIStoreItemBadgeWidget>("UIStoreItemBadgeWidget")
        .Field("bestBadge", &UIStoreItemBadgeWidget::_bestBadge)
        .Field("popularBadge", &UIStoreItemBadgeWidget::_popularBadge);
}

void UIStoreItemBadgeWidget::UpdateContent(EStoreItemBadgeType badgeType) {
    // Both objects are set on every call, so going from BEST to POPULAR also switches the best
    // badge off, and any other type hides both.
    if (platform::GameObject* best = _bestBadge.Get()) {
        best->SetActive(badgeType == EStoreItemBadgeType::BEST);
    }
    if (platform::GameObject* popular = _popularBadge.Get()) {
        popular->SetActive(badgeType == EStoreItemBadgeType::POPULAR);
    }
}

}  // namespace brevok::Store
