// The "Battle rules" page pressed as an input script's devtool step presses it: the modifier grid
// and the objective grid each set their own override of the next battles, and the label shows the
// objective they will run under.
#include "battle_rules/modifiers/debug/BattleRulesDevTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/IDevToolGui.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// A drawing pass on the "GAME" tab with the page open: it picks the tab in the tabs' grid, leaves
// every other grid as it is and keeps the labels drawn.
class GamePageLabels final : public platform::IDevToolGui {
public:
    // Labels add up over all drawing passes made with the same object, in the order they were
    // drawn.
    std::vector<std::string> labels;

    void SetScale(glm::vec2) override {}
    void BeginArea(const platform::DevToolRect&) override {}
    void EndArea() override {}
    void BeginVertical(std::string_view) override {}
    void EndVertical() override {}
    void BeginHorizontal(std::string_view) override {}
    void EndHorizontal() override {}
    // Drawing never presses anything, so the overrides change only through the test's PressButton
    // calls.
    bool Button(std::string_view, bool, bool) override { return false; }
    bool Toggle(bool value, std::string_view text) override {
        // Opens the toggle whose text is the page's title with a colon, whatever its current
        // value. Other toggles get their own value back and so stay as they are.
        return text == std::string(BattleRulesDevTool::Title) + ":" ? true : value;
    }
    // The tabs' grid is recognised by holding the page's tab name among its texts, and the answer
    // is that name's index: for texts {"A", Tab} it is 1. A grid without it, such as the modifier
    // or objective grid, gets its current selection back, so drawing the page does not change an
    // override.
    int SelectionGrid(int selected, std::span<const std::string> texts, int) override {
        const auto game = std::find(texts.begin(), texts.end(), BattleRulesDevTool::Tab);
        return game != texts.end() ? static_cast<int>(game - texts.begin()) : selected;
    }
    glm::vec2 BeginScrollView(glm::vec2 position) override { return position; }
    void EndScrollView() override {}
    void Label(std::string_view text) override { labels.emplace_back(text); }
};

TEST(BattleRulesDevToolTest, ScriptedPressesSetTheModifierAndTheObjectiveOfTheNextBattlesApart) {
    platform::DevToolView view;
    platform::DevToolAssetInstaller panel(platform::DevToolConfig::Development(), view,
                                          platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                          platform::DevToolRunInfo{});
    testing_support::TestContainer test;
    platform::di::Container& container = test.Container();
    // Adds the panel's own bindings to the test's container, from which the controller is resolved
    // after Start.
    panel.InstallBindings(container);
    container.Bind<BattleModifiersConfig>()
        .FromFactory([](platform::di::Container&) {
            return std::make_unique<BattleModifiersConfig>(BattleModifiersConfig::Defaults());
        })
        .AsSingle();
    container.Bind<BattleModifierService>().AsSingle();
    container.Bind<CombatObjectiveRuntimeContext>().AsSingle();
    // Bound under the handler base type, so the panel can know the page without knowing its class.
    container.Bind<platform::BaseDevToolHandler>().To<BattleRulesDevTool>().AsSingle();
    test.Start();
    auto& controller = container.Resolve<platform::DevToolController>();
    controller.SetShownState(true);
    auto& modifiers = container.Resolve<BattleModifierService>();
    auto& objectives = container.Resolve<CombatObjectiveRuntimeContext>();
    // The selected objective differs from each override used below. A label showing GOLD_RUSH can
    // therefore only come from the fallback that applies when no override is set.
    objectives.SetObjectiveType(ECombatObjectiveType::GOLD_RUSH);
    struct Step {
        const char* Label;
        EBattleModifierType Modifier;
        ECombatObjectiveType Override;
        const char* Shown;
    };
    // The steps run in order on the same services, so each row also states what the earlier
    // presses left behind. After BOMBS, for example, the objective is still the DOMINATION of the
    // first step, and the later NONE clears only the modifier.
    const Step steps[] = {
        {"DOMINATION", EBattleModifierType::NONE, ECombatObjectiveType::DOMINATION, "DOMINATION"},
        {"BOMBS", EBattleModifierType::BOMBS, ECombatObjectiveType::DOMINATION, "DOMINATION"},
        // The modifier's NONE leaves the objective alone.
        {"NONE", EBattleModifierType::NONE, ECombatObjectiveType::DOMINATION, "DOMINATION"},
        {"CAPITAL", EBattleModifierType::NONE, ECombatObjectiveType::CAPITAL, "CAPITAL"},
        // Without an override the selected objective shows.
        {BattleRulesDevTool::NoObjectiveOverride, EBattleModifierType::NONE, ECombatObjectiveType::NONE,
         "GOLD_RUSH"},
    };

    for (const Step& step : steps) {
        // The press goes by tab, page and button label. The two grids need different labels for
        // their empty choice, since "NONE" has to reach the modifier grid and NoObjectiveOverride
        // the objective grid.
        EXPECT_EQ(controller.PressButton("GAME", "Battle rules", step.Label),
                  platform::DevToolPressStatus::Pressed)
            << step.Label;

        EXPECT_EQ(modifiers.OverrideModifierType(), step.Modifier) << step.Label;
        EXPECT_EQ(objectives.OverrideObjectiveType(), step.Override) << step.Label;
        // A new object for each step, so a label drawn in an earlier step cannot satisfy this
        // step's check.
        GamePageLabels gui;
        // The first pass hands back the chosen tab and the opened toggle, and the second is drawn
        // after those choices are made. Both write to the same list, so the label may come from
        // either.
        view.RaiseGUI(gui);
        view.RaiseGUI(gui);
        EXPECT_NE(std::find(gui.labels.begin(), gui.labels.end(),
                            "Next battles' objective: " + std::string(step.Shown)),
                  gui.labels.end())
            << step.Label << testing::PrintToString(gui.labels);
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
