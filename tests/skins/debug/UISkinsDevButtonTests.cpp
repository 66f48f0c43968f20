// The main menu's skins override buttons for runs no hand plays: force on and off, the leader
// cycle and the apply step that the player's skins follow; without the marker they switch off.
#include "skins/debug/UISkinsDevButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "platform/scene/Scene.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/manager/SkinsManager.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/LevelSkinsFakes.h"
#include "support/FrameStepper.h"

namespace brevok::Skins {
namespace {

using app::PlayerType;

// Puts dev buttons into a menu scene the way a template would and checks what the player's skins
// do when they are clicked or pressed. Each button takes its role from its action string, and all
// buttons of a test share the rig's PlayersSkinsDebugDataProvider, so a choice made on one takes
// effect through another. Force and leader choices reach SkinsManager only once the apply button
// runs, both when forcing starts and when it stops. A button constructed with a null marker
// deactivates its own object.
class NoLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return Gameplays::EGameMode::MAIN_SAGA; }
};

class UISkinsDevButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rig is created here because the installer's bindings and the fakes must go into its
        // container before Start. The fake bots are attached last, as they need the collection the
        // rig resolves.
        _rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        SkinsManagerInstaller({"fort", "red"}).InstallBindings(_rig->Container());
        _rig->Container().BindInstance<Gameplays::ILevelController>(_levelController);
        _rig->Container().BindInstance<IPaletteConfig>(_palettes);
        _rig->Container().BindInstance<IBotsSkinsDataProvider>(_bots);
        _rig->Start();
        _bots.Attach(_rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>());
    }
    // The buttons hold the address of _marker, which is declared after _scenes and so would be
    // destroyed before it. Dropping the scenes here ends the buttons while everything they were
    // given still lives.
    void TearDown() override { _scenes.reset(); }

    UISkinsDevButton& Button(const char* action, bool enabled = true) {
        // The object stays inactive until its label and action are in place, so the component does
        // not become active half set up.
        platform::GameObject& object = _scene->CreateObject(std::string("skins_") + action, nullptr, false);
        object.AddComponent<platform::Button>();
        _scene->CreateObject("label", &object).AddComponent<platform::Text>();
        auto& button = object.AddComponent<UISkinsDevButton>();
        platform::ComponentRegistry registry;
        platform::di::ComponentInjectors injectors;
        UISkinsDevButton::Register(registry, injectors);
        // As a template sets it.
        const platform::detail::FieldSetter* field = registry.Find("UISkinsDevButton")->FindField("action");
        EXPECT_NE(field, nullptr);
        // The check above does not stop the helper, and a function that returns a value cannot use
        // ASSERT, so the null case is guarded by hand.
        if (field != nullptr) {
            EXPECT_EQ(field->assign(button, {platform::FieldValue(std::string(action))}), "");
        }
        object.SetActive(true);
        // Construct is called by hand with what injection would supply; the marker pointer is the
        // only thing that `enabled` changes.
        button.Construct(_rig->Get<PlayersSkinsDebugDataProvider>(),
                         _rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>(), _rig->Get<SkinsManager>(),
                         enabled ? &_marker : nullptr);
        return button;
    }
    static std::string Label(UISkinsDevButton& button) {
        return button.GetGameObject().Find("label")->GetComponent<platform::Text>()->DisplayedText();
    }
    [[nodiscard]] std::string PlayerLeader() {
        // A missing leader comes back as "-", so a comparison fails with readable text instead of
        // a null dereference.
        const LeaderSkin* leader =
            _rig->Get<SkinsManager>().GetSkinsDataByPlayer(PlayerType::Player).LeaderSkin;
        return leader != nullptr ? leader->Id() : "-";
    }

    platform::InMemorySettingsStore _store;
    NoLevelController _levelController;
    skins_testing::FakePalettes _palettes;
    skins_testing::FakeBotsSkins _bots;
    std::unique_ptr<skins_testing::GameEconomyRig> _rig;
    testing_support::FrameStepper _stepper;
    // Uses _stepper, and _scene below uses _scenes, so these members must keep their order of
    // declaration.
    std::unique_ptr<platform::SceneManager> _scenes =
        std::make_unique<platform::SceneManager>(_stepper.Loop());
    platform::Scene* _scene = &_scenes->CreateScene("menu");
    SkinsDevButtons _marker;
};

TEST_F(UISkinsDevButtonTest, ForcingALeaderAndApplyingGivesThePlayerThatLeaderUntilForcingStops) {
    UISkinsDevButton& force = Button(UISkinsDevButton::ForceAction);
    UISkinsDevButton& next = Button(UISkinsDevButton::LeaderNextAction);
    UISkinsDevButton& apply = Button(UISkinsDevButton::ApplyAction);
    EXPECT_EQ(Label(force), "force skins: off");
    EXPECT_EQ(Label(next), "leader: own");
    EXPECT_EQ(PlayerLeader(), "chief");

    // The rig lists the leaders chief, boss; after the last comes the player's own again.
    for (const char* expected :
         {"leader: chief", "leader: boss", "leader: own", "leader: chief", "leader: boss"}) {
        // Five clicks pass the wrap once and end on boss. The end matters: the player's own leader
        // is chief, so only another leader can show that apply did something.
        next.GetGameObject().GetComponent<platform::Button>()->Click();
        EXPECT_EQ(Label(next), expected);
    }
    force.GetGameObject().GetComponent<platform::Button>()->Click();
    EXPECT_EQ(Label(force), "force skins: on");
    // Forcing is on and boss is chosen, yet the player keeps chief until apply.
    EXPECT_EQ(PlayerLeader(), "chief");
    apply.GetGameObject().GetComponent<platform::Button>()->Click();
    EXPECT_EQ(PlayerLeader(), "boss");

    // Press is called directly this time, without going through the platform button's click.
    force.Press();
    EXPECT_EQ(Label(force), "force skins: off");
    apply.Press();
    EXPECT_EQ(PlayerLeader(), "chief");
}

TEST_F(UISkinsDevButtonTest, WithoutTheMarkerTheButtonSwitchesItselfOff) {
    UISkinsDevButton& force = Button(UISkinsDevButton::ForceAction, false);
    EXPECT_FALSE(force.GetGameObject().ActiveSelf());
    // Even when called on the inactive button, Press must leave the shared provider's forcing off.
    force.Press();
    EXPECT_FALSE(_rig->Get<PlayersSkinsDebugDataProvider>().IsEnabled());
}

}  // namespace
}  // namespace brevok::Skins
