/*
 * Connects the widget to the runtime's events for as long as the component is injected and
 * enabled. Construct and OnEnable can come in either order; each sets its own flag and calls
 * Enable only if the other flag is already set, so _runtime is never used before it is assigned.
 */
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidgetController.h"

#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Gameplays::CombatObjectives {

void UIGoldRushObjectiveWidgetController::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGoldRushObjectiveWidgetController>(registry, "UIGoldRushObjectiveWidgetController")
        .Field("_widget", &UIGoldRushObjectiveWidgetController::_widget);
}

void UIGoldRushObjectiveWidgetController::Construct(GoldRushObjectiveRuntime& runtime) {
    _runtime = &runtime;
    _isInjected = true;
    if (_isEnabled) {
        Enable();
    }
}

void UIGoldRushObjectiveWidgetController::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        Enable();
    }
}

void UIGoldRushObjectiveWidgetController::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        Disable();
    }
}

void UIGoldRushObjectiveWidgetController::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    _subscriptions.Clear();
}

void UIGoldRushObjectiveWidgetController::Enable() {
    // Starting from an empty bag keeps a repeated Enable from handling each event twice.
    _subscriptions.Clear();
    // The snapshot passed here is still inactive, so it hides the widget, and the active one that
    // follows sets the rows up afresh.
    _subscriptions.Add(_runtime->OnActivated, [this](const GoldRushObjectiveSnapshot& snapshot) {
        if (_widget != nullptr) {
            _widget->ApplySnapshot(snapshot, false);
        }
    });
    _subscriptions.Add(_runtime->SnapshotChanged, [this](const GoldRushObjectiveSnapshot& snapshot) {
        if (_widget != nullptr) {
            _widget->ApplySnapshot(snapshot, true);
        }
    });
    // Catches up with a rush that began before the component started listening.
    if (_widget != nullptr) {
        _widget->ApplySnapshot(_runtime->Snapshot(), false);
    }
}

void UIGoldRushObjectiveWidgetController::Disable() {
    _subscriptions.Clear();
    if (_widget != nullptr) {
        _widget->Hide();
    }
}

}  // namespace brevok::Gameplays::CombatObjectives
