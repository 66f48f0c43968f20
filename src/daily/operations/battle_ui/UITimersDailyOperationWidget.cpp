/*
 * Keeps a column of timer rows in or out of the layout. Awake subscribes to the VisibilityChanged
 * of its rows, and OnVisibilityChanged turns those events into a running count that decides the
 * layout flag.
 */
#include "daily/operations/battle_ui/UITimersDailyOperationWidget.h"

#include "daily/operations/battle_ui/UIBaseTimerDailyOperationWidget.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"

namespace brevok::App::DailyOperations::UI {

void UITimersDailyOperationWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UITimersDailyOperationWidget>("UITimersDailyOperationWidget")
        .Field("_timerWidgets", &UITimersDailyOperationWidget::_timerWidgets)
        .Field("_selfLayoutElement", &UITimersDailyOperationWidget::_selfLayoutElement);
}

void UITimersDailyOperationWidget::Awake() {
    if (platform::LayoutElement* layout = _selfLayoutElement.Get()) {
        layout->SetIgnoreLayout(true);
    }
    for (UIBaseTimerDailyOperationWidget* timer : _timerWidgets) {
        if (timer != nullptr) {
            // A row destroyed before the column leaves its event alone.
            _subscriptions.Add(timer->LifeToken(), timer->VisibilityChanged,
                               [this](bool visible) { OnVisibilityChanged(visible); });
        }
    }
}

void UITimersDailyOperationWidget::OnDestroy() {
    // The handlers capture this, so they must be gone before the column is.
    _subscriptions.Clear();
}

void UITimersDailyOperationWidget::OnVisibilityChanged(bool visible) {
    // Counts changes, not states, so a row must report only real flips, starting from hidden. Two
    // rows shown give 2; hiding one leaves 1 and the column stays, hiding the other gives 0 and it
    // leaves.
    _visibleCount += visible ? 1 : -1;
    if (platform::LayoutElement* layout = _selfLayoutElement.Get()) {
        layout->SetIgnoreLayout(_visibleCount == 0);
    }
}

}  // namespace brevok::App::DailyOperations::UI
