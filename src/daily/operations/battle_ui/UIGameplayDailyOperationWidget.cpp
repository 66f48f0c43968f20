/*
 * Turns the current objective type into a translated line of text. The type comes from the
 * objectives service, its target term from the visual config, and the Text component receives the
 * term. The line is written when the component is both enabled and injected, whichever happens
 * last, and is not updated again until the next enable.
 */
#include "daily/operations/battle_ui/UIGameplayDailyOperationWidget.h"

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

void UIGameplayDailyOperationWidget::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGameplayDailyOperationWidget>(registry, "UIGameplayDailyOperationWidget")
        .Field("_objectiveMonoTargetText", &UIGameplayDailyOperationWidget::_objectiveMonoTargetText);
}

void UIGameplayDailyOperationWidget::Construct(
    Gameplays::BattleModifiers::BattleModifierService&, Gameplays::CombatObjectivesService& combatObjectivesService,
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig&,
    const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig) {
    _combatObjectivesService = &combatObjectivesService;
    _combatObjectivesVisualConfig = &combatObjectivesVisualConfig;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    // Makes up for an OnEnable that found no services yet; a repeated Construct only replaces the
    // pointers.
    if (_isEnabled && !wasInjected) {
        RefreshObjectiveData();
    }
}

void UIGameplayDailyOperationWidget::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        RefreshObjectiveData();
    }
}

void UIGameplayDailyOperationWidget::OnDisable() {
    _isEnabled = false;
    // Before injection this component has written nothing, so there is nothing to empty.
    if (_isInjected) {
        if (platform::Text* text = _objectiveMonoTargetText.Get()) {
            text->SetText("");
        }
    }
}

void UIGameplayDailyOperationWidget::RefreshObjectiveData() {
    platform::Text* text = _objectiveMonoTargetText.Get();
    if (text == nullptr) {
        return;
    }
    const Gameplays::ECombatObjectiveType type = _combatObjectivesService->CurrentObjectiveType();
    if (type == Gameplays::ECombatObjectiveType::NONE) {
        // Switches off only the Text component, so this widget still gets its enable and disable
        // calls and can bring the line back later.
        text->SetEnabled(false);
        return;
    }
    // The term is set before the text is switched on, so a line coming back from NONE does not
    // appear with its former content. If the lookup throws, the text keeps the state it had.
    text->SetTerm(_combatObjectivesVisualConfig->GetVisualData(type).Target);
    // Undoes the switch-off of an earlier NONE; without it the line would stay off for the next
    // objective.
    text->SetEnabled(true);
}

}  // namespace brevok::App::DailyOperations::UI
