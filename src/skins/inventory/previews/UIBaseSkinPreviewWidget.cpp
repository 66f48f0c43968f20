/*
 * Shows and hides the picture through the alpha of its canvas group, and calls VisibilityChanged
 * only when the showing state really changes.
 */
#include "skins/inventory/previews/UIBaseSkinPreviewWidget.h"

#include "platform/ui/CanvasGroup.h"

namespace brevok::Inventory {

void UIBaseSkinPreviewWidget::SetSkin(const Skins::BrevokSkin&, const Gameplays::ColorPalette&, bool,
                                      platform::Color) {
    if (_canvasGroup.Get() != nullptr) {
        _canvasGroup->SetAlpha(1.0f);
    }
    if (!_isShowing) {
        _isShowing = true;
        VisibilityChanged(true);
    }
}

void UIBaseSkinPreviewWidget::Hide() {
    if (_canvasGroup.Get() != nullptr) {
        _canvasGroup->SetAlpha(0.0f);
    }
    if (_isShowing) {
        // The flag changes before the hook, since ApplySelectedState takes no argument and has to
        // read it.
        _isShowing = false;
        VisibilityChanged(false);
    }
}

void UIBaseSkinPreviewWidget::UpdateSelectedState(bool selected) {
    _isSelected = selected;
    ApplySelectedState();
}

}  // namespace brevok::Inventory
