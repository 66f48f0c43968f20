// The main menu's battle rules buttons for runs no hand plays: by its rule a press moves the next
// battles' modifier or objective override to the next value, round to NONE, and the label follows;
// without the marker the button switches itself off.
#include "battle_rules/modifiers/debug/UIBattleRulesDevButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Builds a menu button by hand in a scene and checks how presses move the overrides held by the
// modifier service and the objective context. Button assembles the object the way a template
// would, with the rule set through the registered field setter, and then constructs it with the
// fixture's services. Click presses it through the platform button and returns the text then
// displayed. The services are shared within a test, so a test can check that one rule's button
// leaves the other override alone.
class UIBattleRulesDevButtonTest : public ::testing::Test {
protected:
    // _marker is declared after _scenes and would be destroyed before it. Resetting the scenes
    // here removes the buttons while the marker and the services they were given still exist.
    void TearDown() override { _scenes.reset(); }

    UIBattleRulesDevButton& Button(const char* rule, bool enabled = true) {
        // Created inactive, so the component is added and its rule set before the object becomes
        // active.
        platform::GameObject& object = _scene->CreateObject(std::string("battle_") + rule, nullptr, false);
        object.AddComponent<platform::Button>();
        _scene->CreateObject("label", &object).AddComponent<platform::Text>();
        auto& button = object.AddComponent<UIBattleRulesDevButton>();
        // The registry and injectors are needed only to get at the field setter; the component
        // itself is added directly to the object.
        platform::ComponentRegistry registry;
        platform::di::ComponentInjectors injectors;
        UIBattleRulesDevButton::Register(registry, injectors);
        // As a template sets it.
        const platform::detail::FieldSetter* field =
            registry.Find("UIBattleRulesDevButton")->FindField("rule");
        // ASSERT_NE cannot be used in a function that returns a value, hence the expectation
        // followed by the null check.
        EXPECT_NE(field, nullptr);
        if (field != nullptr) {
            // The setter reports a problem as text, so an empty string means the value was
            // accepted.
            EXPECT_EQ(field->assign(button, {platform::FieldValue(std::string(rule))}), "");
        }
        object.SetActive(true);
        // A null marker stands for a run in which these buttons are not enabled.
        button.Construct(_modifiers, _objectives, enabled ? &_marker : nullptr);
        return button;
    }
    static std::string Click(UIBattleRulesDevButton& button) {
        button.GetGameObject().GetComponent<platform::Button>()->Click();
        return button.GetGameObject().Find("label")->GetComponent<platform::Text>()->DisplayedText();
    }

    BattleModifiersConfig _config = BattleModifiersConfig::Defaults();
    // Built from _config, which therefore has to be declared above it.
    BattleModifierService _modifiers{_config};
    CombatObjectiveRuntimeContext _objectives;
    testing_support::FrameStepper _stepper;
    std::unique_ptr<platform::SceneManager> _scenes =
        std::make_unique<platform::SceneManager>(_stepper.Loop());
    platform::Scene* _scene = &_scenes->CreateScene("menu");
    BattleRulesDevButtons _marker;
};

TEST_F(UIBattleRulesDevButtonTest, TheObjectiveButtonStepsThroughEveryTypeAndBackToNone) {
    UIBattleRulesDevButton& objective = Button(UIBattleRulesDevButton::ObjectiveRule);
    EXPECT_EQ(objective.LabelText(), "objective: NONE");

    for (const char* expected : {"objective: SKIRMISH", "objective: BATTLE_ROYAL", "objective: GOLD_RUSH",
                                 "objective: DOMINATION", "objective: CAPITAL", "objective: NONE"}) {
        EXPECT_EQ(Click(objective), expected);
    }
    // The round ended on NONE, so two more presses give SKIRMISH and then BATTLE_ROYAL. This shows
    // that the cycle starts again and that the override decides the current objective.
    Click(objective);
    Click(objective);
    EXPECT_EQ(_objectives.CurrentObjectiveType(), ECombatObjectiveType::BATTLE_ROYAL);
    EXPECT_EQ(_modifiers.OverrideModifierType(), EBattleModifierType::NONE);
}

TEST_F(UIBattleRulesDevButtonTest, TheModifierButtonLeavesTheObjectiveAlone) {
    UIBattleRulesDevButton& modifier = Button(UIBattleRulesDevButton::ModifierRule);

    const std::string label = Click(modifier);

    // The first press moves from NONE to the first entry of All, so the expected label and
    // override are taken from that list, not written out.
    EXPECT_EQ(label,
              "rules: " + BattleModifierTypeExtensions::Name(BattleModifierTypeExtensions::All.front()));
    EXPECT_EQ(_modifiers.OverrideModifierType(), BattleModifierTypeExtensions::All.front());
    EXPECT_EQ(_objectives.OverrideObjectiveType(), ECombatObjectiveType::NONE);
}

TEST_F(UIBattleRulesDevButtonTest, WithoutTheMarkerTheButtonSwitchesItselfOff) {
    UIBattleRulesDevButton& objective = Button(UIBattleRulesDevButton::ObjectiveRule, false);

    // Calls Press directly, past the platform button, so Press itself has to leave the override at
    // NONE when there is no marker.
    objective.Press();

    EXPECT_FALSE(objective.GetGameObject().ActiveSelf());
    EXPECT_EQ(_objectives.OverrideObjectiveType(), ECombatObjectiveType::NONE);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
