/*
 * Turns taps on a button into AbilityClicked with the kind last given to SetupAbility, and passes
 * the look on to the indicator. SetInteractable switches the button, the pulse and the "go" mark
 * together, so they agree on whether the ability is ready. Each part is optional and is skipped
 * when its reference is empty.
 */
#include "abilities/leader/ui/UIAbilityButtonWidget.h"

#include "abilities/leader/ui/UIAbilityGoWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityWaveWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"

namespace brevok::Abilities::UI {

void UIAbilityButtonWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAbilityButtonWidget>(registry, "UIAbilityButtonWidget")
        .Field("button", &UIAbilityButtonWidget::_button)
        .Field("indicatorWidget", &UIAbilityButtonWidget::_indicatorWidget)
        .Field("abilityWaveWidget", &UIAbilityButtonWidget::_abilityWaveWidget)
        .Field("goWidget", &UIAbilityButtonWidget::_goWidget);
}

void UIAbilityButtonWidget::SetupAbility(app::ESkillType skillType, const AbilityVisualData& visualData,
                                         platform::Color frameColor) {
    _activeSkillType = skillType;
    if (UIAbilityIndicatorWidget* indicator = _indicatorWidget.Get()) {
        indicator->SetVisualData(visualData, platform::Colors::White, frameColor);
    }
}

void UIAbilityButtonWidget::SetInteractable(bool isInteractable) {
    if (platform::Button* button = _button.Get()) {
        button->SetInteractable(isInteractable);
    }
    UIAbilityWaveWidget* wave = _abilityWaveWidget.Get();
    UIAbilityGoWidget* go = _goWidget.Get();
    if (isInteractable) {
        if (wave != nullptr) {
            wave->Show();
        }
        if (go != nullptr) {
            go->Show();
        }
    } else {
        if (wave != nullptr) {
            wave->Hide();
        }
        if (go != nullptr) {
            go->Hide();
        }
    }
}

void UIAbilityButtonWidget::OnEnable() {
    if (platform::Button* button = _button.Get()) {
        // The kind is read at the moment of the tap, so SetupAbility may come before or after
        // enabling; until it has run, a tap would carry NONE.
        _clicked = button->Clicked.Subscribe([this] { AbilityClicked.Invoke(_activeSkillType); });
    }
}

void UIAbilityButtonWidget::OnDisable() {
    if (platform::Button* button = _button.Get()) {
        // The handler holds this widget's raw address, so it must not stay subscribed past this
        // point; it also keeps a later OnEnable from adding a second handler.
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

}  // namespace brevok::Abilities::UI
