/*
 * Stores the new flag before raising the event, so a handler that reads IsVisible() sees the new
 * value.
 */
#include "daily/operations/battle_ui/UIBaseTimerDailyOperationWidget.h"

namespace brevok::App::DailyOperations::UI {

void UIBaseTimerDailyOperationWidget::SetVisible(bool visible) {
    if (_isVisible == visible) {
        return;
    }
    _isVisible = visible;
    VisibilityChanged.Invoke(visible);
}

}  // namespace brevok::App::DailyOperations::UI
