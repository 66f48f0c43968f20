// A development button on the main menu for runs that no hand plays (headless or scripted): by its
// "rule" field each press moves the "Battle rules" page's override of the next battles to the next
// value: "modifier" (the default) steps the modifier through NONE, then every kind in order, then
// NONE again; "objective" steps the objective through NONE, SKIRMISH, BATTLE_ROYAL, GOLD_RUSH,
// DOMINATION, CAPITAL and NONE again. The label child shows the override. Without the
// BattleRulesDevButtons marker bound the button's object switches itself off. Parts: a Button on the
// same object, a Text at "label".
#pragma once

#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectiveRuntimeContext;
}

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

// Bound only in development runs that no hand can play.
class BattleRulesDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UIBattleRulesDevButton final : public platform::Component {
public:
    static constexpr const char* ModifierRule = "modifier";
    static constexpr const char* ObjectiveRule = "objective";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BattleModifierService& modifiers, CombatObjectiveRuntimeContext& objectives,
                   BattleRulesDevButtons* enabled);
    // What a press does, also without a Button.
    void Press();
    // The label's text for the present override.
    [[nodiscard]] std::string LabelText() const;

protected:
    void OnDestroy() override;

private:
    void NextModifier();
    void NextObjective();
    void UpdateLabel();

    std::string _rule = ModifierRule;
    BattleModifierService* _modifiers = nullptr;
    CombatObjectiveRuntimeContext* _objectives = nullptr;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _label;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Gameplays::BattleModifiers
