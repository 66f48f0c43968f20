/*
 * Fills the two info widgets of the start panel from the battle's current objective and modifier.
 * Construct and OnEnable both lead to OnInjectedEnable, which runs once the services are set and
 * the panel is enabled. The widgets are linked through the objective's description, which
 * RefreshModifierData switches on or off by the modifier type. Disabling hides both widgets, and
 * the next enable reads both types afresh.
 */
#include "daily/operations/battle_ui/UIGoDailyOperationContainer.h"

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/ui/UICombatObjectiveInfoWidget.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::App::DailyOperations::UI {

namespace Modifiers = Gameplays::BattleModifiers;

void UIGoDailyOperationContainer::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGoDailyOperationContainer>(registry, "UIGoDailyOperationContainer")
        .Field("_objectiveInfoWidget", &UIGoDailyOperationContainer::_objectiveInfoWidget)
        .Field("_modifierInfoWidget", &UIGoDailyOperationContainer::_modifierInfoWidget);
}

void UIGoDailyOperationContainer::Construct(Modifiers::BattleModifierService& battleModifierService,
                                            Gameplays::CombatObjectivesService& combatObjectivesService,
                                            const Modifiers::BattleModifiersVisualConfig& battleModifiersVisualConfig,
                                            const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig) {
    _battleModifierService = &battleModifierService;
    _combatObjectivesService = &combatObjectivesService;
    _battleModifiersVisualConfig = &battleModifiersVisualConfig;
    _combatObjectivesVisualConfig = &combatObjectivesVisualConfig;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    // Fills a panel that was enabled before its services arrived. On a repeated Construct
    // wasInjected is true, so the new pointers are used only from the next refresh on.
    if (_isEnabled && !wasInjected) {
        OnInjectedEnable();
    }
}

void UIGoDailyOperationContainer::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIGoDailyOperationContainer::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        OnInjectedDisable();
    }
}

// The modifier goes second because it decides whether the objective's description shows, and its
// choice has to stand after the objective widget has been filled. An objective type without visual
// data throws here, and the modifier is then not refreshed.
void UIGoDailyOperationContainer::OnInjectedEnable() {
    RefreshObjectiveData();
    RefreshModifierData();
}

// Leaves the description's switch alone, since RefreshModifierData sets it again in either case at
// the next enable.
void UIGoDailyOperationContainer::OnInjectedDisable() {
    if (UICombatObjectiveInfoWidget* objective = _objectiveInfoWidget.Get()) {
        objective->Hide();
    }
    if (UIModifierInfoWidget* modifier = _modifierInfoWidget.Get()) {
        modifier->Hide();
    }
}

void UIGoDailyOperationContainer::RefreshObjectiveData() {
    UICombatObjectiveInfoWidget* objective = _objectiveInfoWidget.Get();
    if (objective == nullptr) {
        return;
    }
    const Gameplays::ECombatObjectiveType type = _combatObjectivesService->CurrentObjectiveType();
    // Hides the whole objective widget, not just its description. RefreshModifierData may still
    // set the description's switch on it afterwards.
    if (type == Gameplays::ECombatObjectiveType::NONE) {
        objective->Hide();
        return;
    }
    objective->Show(_combatObjectivesVisualConfig->GetVisualData(type));
}

void UIGoDailyOperationContainer::RefreshModifierData() {
    // The two widgets are checked separately, so a panel with only one of them bound still gets
    // its part filled.
    UIModifierInfoWidget* modifier = _modifierInfoWidget.Get();
    UICombatObjectiveInfoWidget* objective = _objectiveInfoWidget.Get();
    const Modifiers::EBattleModifierType type = GetCurrentModifierType();
    // With a modifier its texts stand where the objective's description would.
    if (type == Modifiers::EBattleModifierType::NONE) {
        if (modifier != nullptr) {
            modifier->Hide();
        }
        if (objective != nullptr) {
            // Needed when an earlier refresh ran with a modifier and switched the description off;
            // otherwise the panel would show neither text.
            objective->SetInfoActive(true);
        }
        return;
    }
    // Traced for an enable with an objective and a modifier: the objective widget is shown first,
    // then the modifier's texts, then the description goes off. With the same objective and NONE,
    // the modifier widget is hidden and the description goes on.
    if (modifier != nullptr) {
        modifier->Show(_battleModifiersVisualConfig->GetVisualData(type));
    }
    // Depends on the type alone, so the description goes off even when no modifier widget is
    // bound. If the lookup above throws, this step is not reached and the description keeps its
    // former state.
    if (objective != nullptr) {
        objective->SetInfoActive(false);
    }
}

Modifiers::EBattleModifierType UIGoDailyOperationContainer::GetCurrentModifierType() const {
    return _battleModifierService->CurrentModifierType();
}

}  // namespace brevok::App::DailyOperations::UI
