/*
 * Turns a badge on and off by writing its canvas group's alpha and reads the same alpha back to
 * tell whether it shows; without a canvas group nothing changes and it counts as hidden.
 */
#include "skins/inventory/ui/UINotificatorInventoryItemWidget.h"

#include "platform/ui/CanvasGroup.h"

namespace brevok::Inventory {

void UINotificatorInventoryItemWidget::Show() {
    if (_notificatorCanvasGroup.Get() != nullptr) {
        _notificatorCanvasGroup->SetAlpha(1.0f);
    }
}

void UINotificatorInventoryItemWidget::Hide() {
    if (_notificatorCanvasGroup.Get() != nullptr) {
        _notificatorCanvasGroup->SetAlpha(0.0f);
    }
}

// CanShow reads the stored record, so call SetSkinData first; a later record alone does not change
// the badge.
void UINotificatorInventoryItemWidget::Toggle(bool active) {
    if (active && CanShow()) {
        Show();
    } else {
        Hide();
    }
}

bool UINotificatorInventoryItemWidget::IsShown() const {
    return _notificatorCanvasGroup.Get() != nullptr && _notificatorCanvasGroup->Alpha() > 0.0f;
}

}  // namespace brevok::Inventory
