#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

#include "platform/ui/CanvasGroup.h"

namespace brevok::Inventory {

void UIBaseInventoryItemWidget::SetShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void UIBaseInventoryItemWidget::SetAlpha(platform::CanvasGroup* group, bool shown) {
    if (group != nullptr) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

}  // namespace brevok::Inventory
