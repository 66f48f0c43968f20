/*
 * Connects the modifier timer service to one countdown row. OnEnable and Construct may come in
 * either order, and the later of the two subscribes to Changed and applies the current snapshot.
 * Each snapshot ends in ApplyShow or ApplyHide, which change the layout element, the inner row and
 * the base class's flag together. OnDisable drops the subscription and hides the row.
 */
#include "daily/operations/battle_ui/UIBattleModifierTimerDailyOperationWidget.h"

#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/battle_ui/UITimerDailyOperationWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"

namespace brevok::App::DailyOperations::UI {

namespace Modifiers = Gameplays::BattleModifiers;

void UIBattleModifierTimerDailyOperationWidget::Register(platform::ComponentRegistry& registry,
                                                         platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIBattleModifierTimerDailyOperationWidget>(registry, "UIBattleModifierTimerDailyOperationWidget")
        .Field("_timerWidget", &UIBattleModifierTimerDailyOperationWidget::_timerWidget)
        .Field("_layoutElement", &UIBattleModifierTimerDailyOperationWidget::_layoutElement);
}

void UIBattleModifierTimerDailyOperationWidget::Construct(
    Modifiers::BattleModifierTimerService& battleModifierTimerService,
    const Modifiers::BattleModifiersVisualConfig& battleModifiersVisualConfig) {
    _battleModifierTimerService = &battleModifierTimerService;
    _battleModifiersVisualConfig = &battleModifiersVisualConfig;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    // An OnEnable that came before injection returned early, so its work is done now. The
    // wasInjected test keeps a repeated Construct from running it again.
    if (_isEnabled && !wasInjected) {
        OnEnable();
    }
}

void UIBattleModifierTimerDailyOperationWidget::OnEnable() {
    _isEnabled = true;
    if (!_isInjected) {
        return;
    }
    // Dropping the former id first keeps a repeated OnEnable from leaving two handlers on the
    // service.
    _battleModifierTimerService->Changed.Unsubscribe(_changed);
    _changed = _battleModifierTimerService->Changed.Subscribe(
        [this](const Modifiers::BattleModifierTimerSnapshot& snapshot) {
            ApplyBattleModifierTimerSnapshot(snapshot);
        });
    // Shows the right state at once instead of waiting for the timer's next change.
    ApplyBattleModifierTimerSnapshot(_battleModifierTimerService->CurrentSnapshot());
}

void UIBattleModifierTimerDailyOperationWidget::OnDisable() {
    _isEnabled = false;
    if (!_isInjected) {
        return;
    }
    // The handler captures this, so a subscription that outlived the widget would call into a
    // destroyed object.
    _battleModifierTimerService->Changed.Unsubscribe(_changed);
    _changed = 0;
    ApplyHide();
}

void UIBattleModifierTimerDailyOperationWidget::ApplyBattleModifierTimerSnapshot(
    const Modifiers::BattleModifierTimerSnapshot& snapshot) {
    // These cases leave before the lookup, which throws for a type without visual data. For
    // example, an active, not hidden snapshot with 12.5 seconds left goes on to the visual's own
    // switch and, if that is on, to ApplyShow with 12.5; the same snapshot with type NONE hides
    // the row and its seconds are never read.
    if (!snapshot.IsActive || snapshot.DisplayMode == Modifiers::EBattleModifierTimerDisplayMode::HIDDEN ||
        snapshot.ModifierType == Modifiers::EBattleModifierType::NONE) {
        ApplyHide();
        return;
    }
    const Modifiers::ModifierVisualData visual = _battleModifiersVisualConfig->GetVisualData(snapshot.ModifierType);
    if (!visual.TimerVisual.IsEnabled) {
        ApplyHide();
        return;
    }
    ApplyShow(visual.TimerVisual, snapshot.RemainingSeconds);
}

void UIBattleModifierTimerDailyOperationWidget::ApplyShow(const Gameplays::ObjectiveTimerVisualData& visual,
                                                          double remainingSeconds) {
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(false);
    }
    if (UITimerDailyOperationWidget* row = _timerWidget.Get()) {
        row->ApplyVisual(visual);
        row->SetRemainingSeconds(remainingSeconds);
    }
    // Comes last, so a VisibilityChanged handler finds the row already filled and back in the
    // layout. Later snapshots still update the seconds, but raise no event while the row stays
    // shown.
    Show();
}

void UIBattleModifierTimerDailyOperationWidget::ApplyHide() {
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(true);
    }
    // The inner row is hidden on its own; the Hide() below concerns this component's flag, which
    // is what raises VisibilityChanged.
    if (UITimerDailyOperationWidget* row = _timerWidget.Get()) {
        row->Hide();
    }
    Hide();
}

}  // namespace brevok::App::DailyOperations::UI
