// The mechanics level preview on a headless UI over a battle with the speed zones' services: which
// stages get a group and which icons it holds, in which modes, and where the groups stand.
#include "battle_rules/mechanics/ui/UIBattleMechanicsLevelPreview.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle_rules/mechanics/common/BattleMechanicsConfig.h"
#include "battle_rules/mechanics/speed_zones/SpeedZonesBattle.h"
#include "battle_rules/mechanics/ui/BattleMechanicsUiComponents.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewGroup.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewItem.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace brevok::Gameplays::BattleMechanics::UI {
namespace {

using speed_zones_testing::Zone;
using Groups = std::vector<std::vector<std::string>>;

// The two switches turn the icon kinds on and off while the sprite lists stay filled, so a missing
// icon is due to its switch and not to a missing name. The fast zone is listed first here though
// the slow icon is expected first, so the list's order does not set the icons' order.
BattleMechanicsConfig PreviewConfig(bool mechanics, bool difficulties) {
    return BattleMechanicsConfig(mechanics,
                                 {{EBattleMechanicType::SPEED_UP_ZONE, {"mechanic_fast"}},
                                  {EBattleMechanicType::SPEED_DOWN_ZONE, {"mechanic_slow"}}},
                                 difficulties,
                                 {{EStageDifficulty::NORMAL, "difficulty_normal"},
                                  {EStageDifficulty::HARD, "difficulty_hard"}});
}

LevelStageConfig StageOf(EStageDifficulty difficulty) { return LevelStageConfig(difficulty, {}, {}, "r"); }

// Puts a real battle and a headless UI together: the battle's container serves the preview's
// dependencies, and the UI runs on the battle's frame loop. A test calls MakePreview and LoadLevel
// in the order it wants to examine, then reads Shown() or runs frames.
class PreviewScreen {
public:
    explicit PreviewScreen(BattleMechanicsConfig config)
        : _battle(
              [this](platform::di::Container& container) {
                  // The container gets references to _draw and _levelSystem, which are declared
                  // after _battle and are therefore constructed after it. Up to then they may be
                  // handed on, but not used.
                  container.BindInstance(_draw);
                  container.BindInstance(_levelSystem);
                  container.Bind<LevelsRemoteConfigs>().AsSingle();
                  container.BindInterfacesAndSelfTo<CameraController_v2>()
                      .AsSingle()
                      .WithArguments(BattleCameraConfig{})
                      .NonLazy();
              },
              std::move(config)) {
        // The draw queue and the input hook into the battle's loop, so one Frame() moves both the
        // battle and the UI.
        _draw.Attach(Loop(), _renderer);
        _input.Attach(Loop());
        // Component types and their injectors must be registered before MakePreview, since the
        // prefab's components are created and injected through them.
        platform::RegisterUiComponents(_registry, _injectors);
        RegisterBattleMechanicsUiComponents(_registry, _injectors);
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        // The container keeps the address of _objects, so its fields are filled first and it has
        // to stay in place until the container is disposed.
        _battle.Context.Container().SetObjectContext(&_objects);
        // Level number 2 is the level's middle stage: the template's stages are numbers 1 to 3.
        _levelSystem.LoadLevel(2);
    }
    ~PreviewScreen() {
        // Members are destroyed in reverse order, which would put _battle, declared first, after
        // the UI, scene and draw queue it uses. Hence the explicit teardown. The canvas goes first
        // and takes the preview with it while the level controller and services it depends on
        // still exist.
        platform::DestroyImmediate(_canvas.GetGameObject());
        // The level and the services go before the UI they were given to.
        _battle.Context.LevelController.Unload();
        _battle.Level.reset();
        _battle.Context.Container().Dispose();
    }

    // Returns void because the ASSERT macros need it. They leave just this helper, so _preview
    // stays null when the prefab or its component is missing.
    void MakePreview() {
        // Passing the battle's container makes the preview use the same level controller, camera
        // and mechanic services that the test changes.
        platform::GameObject* made =
            _ui.Instantiate("ui/menu/mechanics_level_preview", _canvas.GetGameObject(), &_battle.Context.Container());
        ASSERT_NE(made, nullptr);
        _preview = made->GetComponent<UIBattleMechanicsLevelPreview>();
        ASSERT_NE(_preview, nullptr);
    }

    // The middle stage is played; the first has both zone kinds, the others none.
    void LoadLevel() {
        // The three lists are the zones of stages 0 to 2, and the 1 is the index of the stage
        // played. Calling this again is how the tests make a level change.
        _battle.Play({{Zone("slow", {0.0f, 5.0f}, 2.0f), Zone("fast", {8.0f, 5.0f}, 2.0f)}, {}, {}}, 1, false);
    }

    // Each shown group's icons, in stage order.
    Groups Shown() const {
        Groups groups;
        for (const BattleMechanicPreviewStage& stage : _preview->PreviewStages()) {
            // The entry is added before the items are read, so a group without icons shows up as
            // an empty list. That keeps two empty groups, {{}, {}}, apart from no groups at all,
            // {}.
            std::vector<std::string>& icons = groups.emplace_back();
            for (const UIBattleMechanicPreviewItem* item : _preview->ItemsOf(stage.Group())) {
                icons.push_back(item->PreviewSprite());
            }
        }
        return groups;
    }

    void Frame() { _battle.Context.Step(1); }
    platform::DrawQueue& Draw() { return _draw; }
    platform::FrameLoop& Loop() { return _battle.Context.Test().Stepper().Loop(); }

    // Must stay the first member: the initialisers of _assets, _ui and _scenes below call Loop(),
    // and _ui also takes _battle.Tweens.
    speed_zones_testing::SpeedZonesBattle _battle;
    // Not owned: the object hangs under the canvas and dies with it. Null until MakePreview.
    UIBattleMechanicsLevelPreview* _preview = nullptr;

private:
    platform::DrawQueue _draw;
    // One level with the difficulties NORMAL, NONE and HARD. The played middle stage has neither a
    // difficulty nor zones.
    LevelsContainer _levels{{LevelConfig("A", "a",
                                         {StageOf(EStageDifficulty::NORMAL), StageOf(EStageDifficulty::NONE),
                                          StageOf(EStageDifficulty::HARD)},
                                         {})}};
    // The configs, the funnel and the level system are chained by reference, so each must be
    // declared after the one it is built from.
    LevelsConfigs _configs{{"A"}, {"A"}};
    LevelsFunnelController _funnel{_configs, _levels, nullptr};
    LevelSystem _levelSystem{_funnel};
    platform::InputSystem _input;
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{Loop(), _registry, platform::Assets::DefaultRoot()};
    // Comes after the services it is given, so they are constructed before it and outlive it.
    platform::UiSystem _ui{
        platform::UiServices{Loop(), _input, _draw, _layers, _text, _textures, _battle.Tweens, &_assets}};
    platform::SceneManager _scenes{Loop()};
    platform::Scene& _scene = _scenes.CreateScene("ui");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
    platform::di::ObjectContext _objects;
};

// The slow zone's icon comes before the fast one's, and the difficulty before both. Switching
// icons off empties the groups but does not remove them, so the last case still expects two.
TEST(UIBattleMechanicsLevelPreviewTest, StagesGetTheirDifficultyThenTheirMechanicsInServiceOrder) {
    struct Case {
        const char* name;
        bool mechanicIcons;
        bool difficultyIcons;
        // The first stage (not played: NORMAL, both zones), then the third (HARD, no mechanics); the
        // played middle stage has neither and gets no group.
        Groups shown;
    };
    const Case cases[] = {
        {"every icon",
         true,
         true,
         {{"images/mechanics/difficulty_normal.png", "images/mechanics/mechanic_slow.png",
           "images/mechanics/mechanic_fast.png"},
          {"images/mechanics/difficulty_hard.png"}}},
        {"no difficulty icons",
         true,
         false,
         {{"images/mechanics/mechanic_slow.png", "images/mechanics/mechanic_fast.png"}, {}}},
        {"no mechanic icons", false, true, {{"images/mechanics/difficulty_normal.png"}, {"images/mechanics/difficulty_hard.png"}}},
        {"no icons: empty groups", false, false, {{}, {}}},
    };
    // The preview is made before the level here, so its groups come from the level change it hears
    // about; the opposite order is covered by the last test.
    for (const Case& c : cases) {
        PreviewScreen screen(PreviewConfig(c.mechanicIcons, c.difficultyIcons));
        screen.MakePreview();
        screen.LoadLevel();
        EXPECT_EQ(screen.Shown(), c.shown) << c.name;
    }
}

TEST(UIBattleMechanicsLevelPreviewTest, OnlyTheCampaignShowsGroupsAlsoAfterALevelChange) {
    for (const EGameMode mode : {EGameMode::PVP, EGameMode::DAILY_OPERATIONS}) {
        PreviewScreen screen(PreviewConfig(true, true));
        screen.MakePreview();
        screen.LoadLevel();
        // Two groups before the mode changes prove that the later empty result means groups were
        // removed, not that none were ever built.
        ASSERT_EQ(screen.Shown().size(), 2u);

        // The mode is set before loading because the preview looks at it when a level loads.
        screen._battle.Context.LevelController.Mode = mode;
        screen.LoadLevel();
        EXPECT_TRUE(screen.Shown().empty()) << static_cast<int>(mode);
        // A second load in the same mode checks that the groups stay away and are not brought back
        // by the next change.
        screen.LoadLevel();
        EXPECT_TRUE(screen.Shown().empty()) << static_cast<int>(mode);

        screen._battle.Context.LevelController.Mode = EGameMode::MAIN_SAGA;
        screen.LoadLevel();
        EXPECT_EQ(screen.Shown().size(), 2u) << static_cast<int>(mode);
    }
}

TEST(UIBattleMechanicsLevelPreviewTest, EnablingBuildsForTheLoadedLevelAndGroupsFollowTheCameraWhileEnabled) {
    PreviewScreen screen(PreviewConfig(true, true));
    // The level is loaded while no preview exists, so no later level change can trigger the build;
    // it has to happen when the preview is enabled.
    screen.LoadLevel();
    screen.MakePreview();
    ASSERT_EQ(screen.Shown().size(), 2u) << "built when enabled";
    const auto& stages = screen._preview->PreviewStages();
    // The stages' two buildings stand at x = 0 and x = 40.
    EXPECT_EQ(stages[0].CenterPosition, glm::vec2(20.0f, 0.0f));

    auto& camera = screen._battle.Context.Resolve<CameraController_v2>();
    // Both stages stand on the same spot, so their groups stand side by side there, in stage order,
    // the pair centred on the spot.
    const auto expectFollowing = [&](const char* when) {
        ASSERT_EQ(stages[0].CenterPosition, stages[1].CenterPosition);
        const glm::vec2 spot = camera.WorldToScreenPoint(stages[0].CenterPosition);
        const glm::vec2 first = stages[0].Group().GetGameObject().GetTransform().Position();
        const glm::vec2 second = stages[1].Group().GetGameObject().GetTransform().Position();
        const auto* rect = stages[0].Group().GetGameObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Checks the midpoint and the gap instead of fixed places: with a spot at x = 540 and
        // groups 100 wide, positions 490 and 590 pass, since their mean is 540 and their distance
        // is at least 100.
        EXPECT_NEAR((first.x + second.x) / 2.0f, spot.x, 0.01f) << when;
        EXPECT_GE(second.x - first.x, rect->WorldRect().size.x) << when << ": the groups do not overlap";
        EXPECT_NEAR(first.y, spot.y, 0.01f) << when;
        EXPECT_NEAR(second.y, spot.y, 0.01f) << when;
    };
    screen.Frame();
    expectFollowing("first frame");
    // Moving the camera changes where the world spot lands on screen. The groups catch up during a
    // frame, so Frame() has to run before the check.
    screen.Draw().MainCamera().SetPosition(screen.Draw().MainCamera().Position() + glm::vec2(3.0f, -2.0f));
    screen.Frame();
    expectFollowing("after the camera moved");

    // Disabled, it keeps its groups and misses level changes; enabled again, it rebuilds.
    screen._preview->GetGameObject().SetActive(false);
    // PVP is chosen because it shows no groups: two groups after this load mean the disabled
    // preview did not react, and none after enabling mean it rebuilt for the current mode.
    screen._battle.Context.LevelController.Mode = EGameMode::PVP;
    screen.LoadLevel();
    EXPECT_EQ(screen.Shown().size(), 2u);
    screen._preview->GetGameObject().SetActive(true);
    EXPECT_TRUE(screen.Shown().empty());
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics::UI
