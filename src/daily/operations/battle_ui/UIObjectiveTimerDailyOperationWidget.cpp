/*
 * Drives one countdown row from the objective timer service. Construct and OnEnable may come in
 * either order: whichever is second subscribes to Changed, and each snapshot then runs through
 * ApplyObjectiveTimerSnapshot, which ends in ApplyShow or ApplyHide. OnDisable drops the
 * subscription and hides the row. Both outcomes set the layout element, the row and the widget's
 * own visibility together, so the three stay in step.
 */
#include "daily/operations/battle_ui/UIObjectiveTimerDailyOperationWidget.h"

#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "daily/operations/battle_ui/UITimerDailyOperationWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"

namespace brevok::App::DailyOperations::UI {

void UIObjectiveTimerDailyOperationWidget::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIObjectiveTimerDailyOperationWidget>(registry, "UIObjectiveTimerDailyOperationWidget")
        .Field("_timerWidget", &UIObjectiveTimerDailyOperationWidget::_timerWidget)
        .Field("_layoutElement", &UIObjectiveTimerDailyOperationWidget::_layoutElement);
}

void UIObjectiveTimerDailyOperationWidget::Construct(
    Gameplays::ObjectiveTimerService& objectiveTimerService,
    const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig) {
    _objectiveTimerService = &objectiveTimerService;
    _combatObjectivesVisualConfig = &combatObjectivesVisualConfig;
    // The earlier value is kept so that only the first injection replays OnEnable, which had
    // returned without subscribing if the widget was enabled before it.
    const bool wasInjected = _isInjected;
    _isInjected = true;
    if (_isEnabled && !wasInjected) {
        OnEnable();
    }
}

void UIObjectiveTimerDailyOperationWidget::OnEnable() {
    _isEnabled = true;
    if (!_isInjected) {
        return;
    }
    // Dropping the previous id first keeps a repeated OnEnable from leaving two handlers
    // subscribed.
    _objectiveTimerService->Changed.Unsubscribe(_changed);
    _changed = _objectiveTimerService->Changed.Subscribe(
        [this](const Gameplays::ObjectiveTimerSnapshot& snapshot) { ApplyObjectiveTimerSnapshot(snapshot); });
    // The current snapshot is pulled by hand, so the row is right at once and does not wait for
    // the next Changed.
    ApplyObjectiveTimerSnapshot(_objectiveTimerService->CurrentSnapshot());
}

void UIObjectiveTimerDailyOperationWidget::OnDisable() {
    // Cleared ahead of the injection test, so a Construct that arrives while the widget is
    // disabled does not subscribe.
    _isEnabled = false;
    if (!_isInjected) {
        return;
    }
    _objectiveTimerService->Changed.Unsubscribe(_changed);
    _changed = 0;
    ApplyHide();
}

void UIObjectiveTimerDailyOperationWidget::ApplyObjectiveTimerSnapshot(
    const Gameplays::ObjectiveTimerSnapshot& snapshot) {
    // Tested before the visual lookup, which throws for a type without visual data, so an inactive
    // or HIDDEN snapshot does not need any.
    if (!snapshot.IsActive || snapshot.DisplayMode == Gameplays::EObjectiveTimerDisplayMode::HIDDEN) {
        ApplyHide();
        return;
    }
    const Gameplays::ObjectiveTimerVisualData& visual =
        _combatObjectivesVisualConfig->GetVisualData(snapshot.ObjectiveType).TimerVisual;
    if (!visual.IsEnabled) {
        ApplyHide();
        return;
    }
    ApplyShow(visual, snapshot.RemainingSeconds);
}

void UIObjectiveTimerDailyOperationWidget::ApplyShow(const Gameplays::ObjectiveTimerVisualData& visual,
                                                     double remainingSeconds) {
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(false);
    }
    if (UITimerDailyOperationWidget* row = _timerWidget.Get()) {
        row->ApplyVisual(visual);
        row->SetRemainingSeconds(remainingSeconds);
    }
    // Comes last, so the layout slot, title and end time are set before the widget turns visible.
    Show();
}

void UIObjectiveTimerDailyOperationWidget::ApplyHide() {
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(true);
    }
    if (UITimerDailyOperationWidget* row = _timerWidget.Get()) {
        row->Hide();
    }
    Hide();
}

}  // namespace brevok::App::DailyOperations::UI
