/*
 * Steps one of two overrides by one place on each press, then rewrites the label from the stored
 * override. Construct either switches the object off and leaves both pointers null, or stores them
 * and subscribes to the button; a null pointer is what makes a later press do nothing. The place
 * in the cycle is not kept here but looked up from the override on each press, so presses carry on
 * from a choice made on the developer page.
 */
#include "battle_rules/modifiers/debug/UIBattleRulesDevButton.h"

#include <algorithm>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Gameplays::BattleModifiers {

void UIBattleRulesDevButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleRulesDevButton>(registry, "UIBattleRulesDevButton")
        .Field("rule", &UIBattleRulesDevButton::_rule);
}

void UIBattleRulesDevButton::Construct(BattleModifierService& modifiers,
                                       CombatObjectiveRuntimeContext& objectives,
                                       BattleRulesDevButtons* enabled) {
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // An unknown rule is only reported: the button is still wired, its presses change neither
    // override, and its label shows the modifier's text.
    if (_rule != ModifierRule && _rule != ObjectiveRule) {
        platform::Log::Warning("UIBattleRulesDevButton", "Construct",
                               GetGameObject().Path() + ": unknown rule '" + _rule + "'");
    }
    _modifiers = &modifiers;
    _objectives = &objectives;
    // Button and label are each optional: without the first, Press can still be called directly;
    // without the second, UpdateLabel does nothing.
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
    // The subscribed lambda holds this, so it must be dropped before the component goes. The
    // reference is empty when Construct found no button or returned early.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBattleRulesDevButton::Press() {
    if (_modifiers == nullptr) {
        return;
    }
    if (_rule == ModifierRule) {
        NextModifier();
    } else if (_rule == ObjectiveRule) {
        NextObjective();
    }
    UpdateLabel();
}

std::string UIBattleRulesDevButton::LabelText() const {
    // Reads through the pointers that Construct stores, so they must be set first; UpdateLabel
    // keeps to this because _label is filled only after them.
    if (_rule == ObjectiveRule) {
        return "objective: " + std::string(CombatObjectiveTypeName(_objectives->OverrideObjectiveType()));
    }
    return "rules: " + BattleModifierTypeExtensions::Name(_modifiers->OverrideModifierType());
}

void UIBattleRulesDevButton::NextModifier() {
    const auto& all = BattleModifierTypeExtensions::All;
    const auto current = std::find(all.begin(), all.end(), _modifiers->OverrideModifierType());
    // NONE is before the first kind and after the last.
    EBattleModifierType next = EBattleModifierType::NONE;
    // An override that is not in the list, such as NONE, moves to the first kind. For the last
    // kind neither branch runs and next stays NONE.
    if (current == all.end()) {
        next = all.front();
    } else if (current + 1 != all.end()) {
        next = *(current + 1);
    }
    _modifiers->SetOverrideModifier(next);
    platform::Log::Info("UIBattleRulesDevButton", "Press",
                        "next battles run under " + BattleModifierTypeExtensions::Name(next));
}

void UIBattleRulesDevButton::NextObjective() {
    // The page's list starts with NONE, so the step after the last wraps to it.
    const auto& all = BattleRulesDevTool::ObjectiveOverrides;
    const auto found = std::find(all.begin(), all.end(), _objectives->OverrideObjectiveType());
    // GOLD_RUSH at index 3 gives DOMINATION at 4; CAPITAL at 5 is the last and gives NONE. The
    // test for end comes first because end cannot be stepped past.
    const ECombatObjectiveType next =
        found == all.end() || found + 1 == all.end() ? all.front() : *(found + 1);
    _objectives->SetOverrideObjectiveType(next);
    platform::Log::Info("UIBattleRulesDevButton", "Press",
                        "next battles' objective: " +
                            std::string(CombatObjectiveTypeName(_objectives->CurrentObjectiveType())));
}

void UIBattleRulesDevButton::UpdateLabel() {
    if (platform::Text* label = _label.Get()) {
        label->SetText(LabelText());
    }
}

}  // namespace brevok::Gameplays::BattleModifiers
