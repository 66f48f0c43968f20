#include "battle_rules/modifiers/debug/UIBattleRulesDevButton.h"

#include <algorithm>

#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Gameplays::BattleModifiers {

void UIBattleRulesDevButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleRulesDevButton>(registry, "UIBattleRulesDevButton");
}

void UIBattleRulesDevButton::Construct(BattleModifierService& modifiers, BattleRulesDevButtons* enabled) {
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    _modifiers = &modifiers;
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Press(); });
    }
    if (platform::GameObject* label = GetGameObject().Find("label")) {
        if (platform::Text* text = label->GetComponent<platform::Text>()) {
            _label = platform::Ref<platform::Text>(text);
        }
    }
    UpdateLabel();
}

void UIBattleRulesDevButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBattleRulesDevButton::Press() {
    if (_modifiers == nullptr) {
        return;
    }
    const auto& all = BattleModifierTypeExtensions::All;
    const auto current = std::find(all.begin(), all.end(), _modifiers->OverrideModifierType());
    // NONE is before the first kind and after the last.
    EBattleModifierType next = EBattleModifierType::NONE;
    if (current == all.end()) {
        next = all.front();
    } else if (current + 1 != all.end()) {
        next = *(current + 1);
    }
    _modifiers->SetOverrideModifier(next);
    platform::Log::Info("UIBattleRulesDevButton", "Press",
                        "next battles run under " + BattleModifierTypeExtensions::Name(next));
    UpdateLabel();
}

void UIBattleRulesDevButton::UpdateLabel() {
    if (platform::Text* label = _label.Get()) {
        label->SetText("rules: " + BattleModifierTypeExtensions::Name(_modifiers->OverrideModifierType()));
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
