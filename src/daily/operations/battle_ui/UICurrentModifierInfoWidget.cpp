/*
 * Asks the battle for its current modifier and passes that modifier's visual data to the inner
 * widget. Refresh needs both services, so it runs from OnEnable once they are set, or from
 * Construct when enabling came first. Nothing is subscribed to, so a modifier that changes while
 * the block is enabled appears only at the next enable.
 */
#include "daily/operations/battle_ui/UICurrentModifierInfoWidget.h"

#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::App::DailyOperations::UI {

namespace Modifiers = Gameplays::BattleModifiers;

void UICurrentModifierInfoWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICurrentModifierInfoWidget>(registry, "UICurrentModifierInfoWidget")
        .Field("_modifierInfoWidget", &UICurrentModifierInfoWidget::_modifierInfoWidget);
}

void UICurrentModifierInfoWidget::Construct(const Modifiers::BattleModifiersVisualConfig& modifiersVisualConfig,
                                            Modifiers::BattleModifierService& modifierService) {
    _modifiersVisualConfig = &modifiersVisualConfig;
    _modifierService = &modifierService;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    if (_inEnabled && !wasInjected) {
        Refresh();
    }
}

void UICurrentModifierInfoWidget::OnEnable() {
    _inEnabled = true;
    if (_isInjected) {
        Refresh();
    }
}

// Leaves the inner widget as it is; clearing the flag only keeps a first Construct from refreshing
// a disabled block.
void UICurrentModifierInfoWidget::OnDisable() {
    _inEnabled = false;
}

void UICurrentModifierInfoWidget::Refresh() {
    UIModifierInfoWidget* modifier = _modifierInfoWidget.Get();
    if (modifier == nullptr) {
        return;
    }
    const Modifiers::EBattleModifierType type = _modifierService->CurrentModifierType();
    // NONE hides the widget and never reaches GetVisualData, which throws for a type without
    // visual data.
    if (type == Modifiers::EBattleModifierType::NONE) {
        modifier->Hide();
        return;
    }
    modifier->Show(_modifiersVisualConfig->GetVisualData(type));
}

}  // namespace brevok::App::DailyOperations::UI
