// The HUD's fog-of-war notice on a template made as the HUD's: when its content shows, and that it
// listens only while injected and enabled.
#include "battle_rules/modifiers/UIFogOfWarPopulationWidgetController.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifiersUiComponents.h"
#include "battle_rules/modifiers/VisibilityBattle.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;

// Builds a small HUD from a JSON template and plays battles under different modifiers to see when
// the notice's content object is active. WidgetBattle registers the component type and its
// injector, instantiates the template in a scene of its own and keeps pointers to the notice and
// its content. Each test sets the modifier, loads a level and raises the pre-start, then reads
// IsShown after each change of state.
constexpr const char* Hud = R"({"name": "hud", "children": [
  {"name": "fog_of_war", "components": [
    {"type": "UIFogOfWarPopulationWidgetController", "fields": {"content": "fog_of_war/content"}}
  ], "children": [{"name": "content"}]}
]})";

class WidgetBattle : public modifiers_testing::VisibilityBattle {
public:
    // With inject false the component is still created from the template but gets none of its
    // services from the battle's container.
    explicit WidgetBattle(bool inject = true) {
        // Has to come before Instantiate, which finds the component's type by name in the registry
        // and whose callback needs the injector registered here.
        RegisterBattleModifiersUiComponents(_registry, _injectors);
        auto source = platform::Template::Parse(Hud, "hud");
        platform::Scene& scene = _scenes.CreateScene("hud");
        platform::GameObject* root = platform::Templates(_registry).Instantiate(
            *source, scene, nullptr, [&](platform::Component& component) {
                if (inject) {
                    _injectors.Inject(component, Battle.Context.Container());
                }
            });
        Widget = root->Find("fog_of_war");
        Content = root->Find("fog_of_war/content");
    }

    // Reads the content's own flag, not its state in the hierarchy. A false while the widget is
    // off therefore means the content was never switched on, not that its parent hides it.
    [[nodiscard]] bool IsShown() const { return Content->ActiveSelf(); }

    platform::GameObject* Widget = nullptr;
    platform::GameObject* Content = nullptr;

private:
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    // Battle belongs to the base class, so it is built before this member and destroyed after it;
    // the scenes can rely on its loop for their whole life.
    platform::SceneManager _scenes{Battle.Context.Test().Stepper().Loop()};
};

TEST(UIFogOfWarPopulationWidgetControllerTest, TheContentShowsFromAFogBattlesPreStartToItsStopOrUnload) {
    struct Case {
        const char* Name;
        EBattleModifierType Kind;
        bool ShownAfterPreStart;
    };
    const Case cases[] = {
        {"fog of war", EBattleModifierType::FOG_OF_WAR, true},
        {"stealth", EBattleModifierType::STEALTH, false},
        {"no modifier", EBattleModifierType::NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        testing_support::LogCapture log;
        WidgetBattle battle;
        battle.SetModifier(c.Kind);
        const bool shownBeforeBattle = battle.IsShown();

        battle.Load({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
        battle.PreStart();
        const bool shownAfterPreStart = battle.IsShown();
        battle.Resolve<GameplayStateController>().StopGame(StopType::Lose);
        const bool shownAfterStop = battle.IsShown();
        // The same widget goes through a second battle, so a stop must hide the content without
        // ending the widget's listening.
        battle.Load({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
        battle.PreStart();
        const bool shownInTheNextBattle = battle.IsShown();
        // The second battle is not stopped first, so here the unload itself has to hide the
        // content.
        battle.Battle.Context.LevelController.Unload();

        EXPECT_FALSE(shownBeforeBattle);
        EXPECT_EQ(shownAfterPreStart, c.ShownAfterPreStart);
        EXPECT_FALSE(shownAfterStop);
        EXPECT_EQ(shownInTheNextBattle, c.ShownAfterPreStart);
        EXPECT_FALSE(battle.IsShown()) << "the level went";
        EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
    }
}

TEST(UIFogOfWarPopulationWidgetControllerTest, ItListensOnlyWhileEnabled) {
    WidgetBattle battle;
    battle.SetModifier(EBattleModifierType::FOG_OF_WAR);
    battle.Load({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
    // Switched off after the load but before the pre-start, so the signal is raised while the
    // widget is disabled.
    battle.Widget->SetActive(false);

    battle.PreStart();
    const bool shownWhileDisabled = battle.IsShown();
    // No signal follows this line. The content can only show if enabling reads the state of the
    // battle already under way.
    battle.Widget->SetActive(true);

    EXPECT_FALSE(shownWhileDisabled);
    EXPECT_TRUE(battle.IsShown()) << "enabling refreshes while the battle runs";
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
