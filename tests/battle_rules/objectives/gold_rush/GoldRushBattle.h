// A battle with the real fighter services and the combat objectives (skirmish and the gold rush over a
// config a test gives) on a row of buildings made in code, 6 units apart. The building views, the mine
// views (made from the shipped mine template) and the HUD's score widget live on a loop of their own,
// which Frames steps together with the battle's. Play starts a gold rush battle unless told otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/FighterBattle.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "battle_rules/objectives/gold_rush/GoldRushComponents.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveInstaller.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace gold_rush_testing {

namespace Objectives = brevok::Gameplays::CombatObjectives;
using app::PlayerType;

// The fixture puts its own scene, UI, drawing and colour objects next to a fighter battle and
// binds those the views need into the battle's container. Play turns a list of sites into a
// one-stage level and starts it, Frames and Seconds then advance both loops, and the accessors
// reach buildings, views and services by row index or type. A Play must come before anything that
// looks at buildings. The order in which the members are declared is part of the design, for
// construction as well as for destruction.
inline Objectives::GoldRushObjectiveConfig Config(int mineCount, float targetScore, float miningRate,
                                                  float mineTargetMultiplier = 2.0f,
                                                  float ownMineDefenseMultiplier = 1.5f) {
    // The values pass through Load like a record read from a file. Only the template path is
    // fixed, since the mine views need a template that exists.
    const nlohmann::json json = {{"mineCount", mineCount},
                                 {"targetScore", targetScore},
                                 {"miningRate", miningRate},
                                 {"goldMineViewTemplate", "battle/objectives/gold_mine"},
                                 {"mineTargetMultiplier", mineTargetMultiplier},
                                 {"ownMineDefenseMultiplier", ownMineDefenseMultiplier}};
    return Objectives::GoldRushObjectiveConfig::Load(json, "test");
}

// Each owner's colours: area (20 x owner, 120, 220), base (20 x owner, 100, 200).
class OwnerColours final : public brevok::Gameplays::ISkinsManager {
public:
    OwnerColours() {
        for (int i = 0; i < 9; ++i) {
            // The index is the owner's numeric value. The highest red is 20 x 8 = 160, which fits
            // a byte.
            const auto red = static_cast<std::uint8_t>(20 * i);
            _records[i].ColorPalette.Area.Color = {red, 120, 220, 255};
            _records[i].ColorPalette.Base.Color = {red, 100, 200, 255};
        }
    }
    // True from the start, as the constructor fills the records.
    [[nodiscard]] bool IsInitialized() const override { return true; }
    // Requires an owner numbered 0 to 8, because the value indexes the array directly; an owner
    // with a higher number needs a longer array.
    [[nodiscard]] const brevok::Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(
        PlayerType owner) override {
        return _records[static_cast<int>(owner)];
    }

private:
    brevok::Gameplays::PlayerColorSkinModel _records[9];
};

// A building of the row.
struct Site {
    // The defaults let a test write {} for a neutral building with 10 fighters, or {owner} to
    // change only the owner.
    PlayerType Owner = PlayerType::Neutral;
    int Population = 10;
    float SpawnSpeed = 0.0f;
};

class GoldRushBattle {
public:
    // The callback copies the config but reaches the other objects through this. That works
    // because Battle is the last member, so everything the callback binds has been constructed
    // before it can run.
    explicit GoldRushBattle(const Objectives::GoldRushObjectiveConfig& config = Config(3, 100.0f, 1.0f))
        : Battle(false, [this, config](platform::di::Container& container) {
              // The views get the computed colours above, so a test can predict each byte.
              container.BindInstance<brevok::Gameplays::ISkinsManager>(Colours);
              container.BindInstance(_tweens);
              container.BindInstance(_draw);
              container.BindInstance(_layers);
              container.BindInterfacesTo<brevok::Gameplays::AlwaysVisiblePopulationRule>().AsSingle();
              container.BindInterfacesAndSelfTo<brevok::Gameplays::BuildingViewsRegistry>()
                  .AsSingle()
                  .NonLazy();
              container.SetObjectContext(&_objects);
              brevok::Gameplays::CombatObjectivesFeatureInstaller(
                  {std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>(),
                   std::make_shared<Objectives::GoldRushObjectiveInstaller>(config)},
                  {})
                  .InstallBindings(container);
          }) {
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _draw.Attach(_views.Loop(), _renderer);
        // The component types have to be registered before a template is instantiated, which
        // happens at the earliest in Play, MakeWidget or MakeScoreItem.
        platform::RegisterUiComponents(_registry, _injectors);
        Objectives::RegisterGoldRushComponents(_registry, _injectors);
    }

    // The scene objects go before the services they were given.
    ~GoldRushBattle() {
        // A destructor's body runs before its members are destroyed, so Battle and its container
        // are still alive here. Left to the members, Battle would go first and the scene's objects
        // would outlive it.
        for (platform::GameObject* root : _scene.GetRootGameObjects()) {
            platform::DestroyImmediate(*root);
        }
    }

    // Stops a running battle and plays the row under objective (the gold rush unless told otherwise).
    brevok::Gameplays::LevelInfo& Play(const std::vector<Site>& sites,
                                       brevok::Gameplays::ECombatObjectiveType objective =
                                           brevok::Gameplays::ECombatObjectiveType::GOLD_RUSH) {
        using namespace brevok::Gameplays;
        // Also runs on the very first Play, when no battle has started yet.
        Stop();
        // Must precede the start of the level, which activates the objective. It is set on each
        // Play, so a skirmish does not leave its override to the next gold rush.
        Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(objective);
        LevelTemplate level;
        level.Name = "gold_rush";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        std::vector<PlayerType> owners;
        for (const Site& site : sites) {
            LevelTemplate::BuildingEntry& entry =
                battle_testing::AddRowBuilding(stage, site.Owner, site.Population);
            // Written for each site, including those at 0, so the spawn speed is the test's own
            // choice.
            entry.Settings.PopulationStats.Override.SpawnSpeed = site.SpawnSpeed;
            // Keeps one entry per building in row order, with repeated owners repeated.
            owners.push_back(site.Owner);
        }
        return battle_testing::PlayLevel(Battle.Context, Battle.Level, level, owners);
    }
    void Stop() {
        Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave);
    }
    // Frames of 1/60 s on the battle's loop and the views' loop.
    void Frames(int count) {
        // The loops advance in turn, one frame each, so neither gets more than a frame ahead; the
        // views step after the battle and can show that frame's state.
        for (int i = 0; i < count; ++i) {
            Battle.Context.Step();
            _views.Step();
        }
    }
    // Rounds to the nearest frame: 0.5 s gives 30.5, cut to 30. Without the added half, a product
    // just under a whole number would lose a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // The HUD's score widget from its shipped template, under a canvas.
    platform::GameObject& MakeWidget() {
        // The widget is instantiated with the battle's container, through which its components can
        // get the battle's services; the score row below is made without one.
        _canvas = &_ui.CreateCanvas(_scene, "Canvas");
        _ui.UpdateLayout();
        return *_ui.Instantiate("ui/battle/gold_rush_widget", _canvas->GetGameObject(),
                                &Battle.Context.Container());
    }
    // A score row from its shipped template, under a canvas.
    platform::GameObject& MakeScoreItem() {
        _canvas = &_ui.CreateCanvas(_scene, "Canvas");
        return *_ui.Instantiate("ui/battle/gold_rush_score_item", _canvas->GetGameObject());
    }

    brevok::Gameplays::Building& At(int index) { return Battle.At(index); }
    // The building must have a view in the registry, since the result is dereferenced.
    brevok::Gameplays::BuildingView& ViewOf(int index) {
        return *Resolve<brevok::Gameplays::BuildingViewsRegistry>().ViewOf(At(index));
    }
    Objectives::GoldRushObjectiveRuntime& Runtime() {
        return Resolve<Objectives::GoldRushObjectiveRuntime>();
    }
    brevok::Gameplays::CombatObjectiveResult Evaluate() {
        return Resolve<brevok::Gameplays::CombatObjectivesService>().Evaluate();
    }
    // Indices of the row's buildings that are mines.
    std::vector<int> MineIndices() {
        // Walks the current level's buildings, so a Play must have come first. The indices come
        // out in ascending order, and the list is empty if there are no mines.
        std::vector<int> mines;
        for (int i = 0; i < static_cast<int>(Battle.Level->CurrentBuildings().size()); ++i) {
            if (Runtime().IsMine(At(i))) {
                mines.push_back(i);
            }
        }
        return mines;
    }
    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }

    OwnerColours Colours;

private:
    testing_support::FrameStepper _views;
    // Tied to the views' loop, so tweens advance with Frames and not with the battle's own steps.
    platform::TweenManager _tweens{_views.Loop()};
    platform::InputSystem _input;
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{_views.Loop(), _registry, platform::Assets::DefaultRoot()};
    platform::UiSystem _ui{
        platform::UiServices{_views.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    platform::SceneManager _scenes{_views.Loop()};
    // Members are initialised in the order of their declaration. This reference needs _scenes, and
    // _objects below needs the scene, the assets and the injectors, so none of them may move above
    // what it uses.
    platform::Scene& _scene = _scenes.CreateScene("gold_rush");
    platform::di::ObjectContext _objects{&_scene, &_assets, &_injectors};
    platform::Canvas* _canvas = nullptr;

public:
    // Stays last: it is built after the objects bound into its container and destroyed before
    // them. Moved up, the container could outlive what it refers to.
    battle_testing::FighterBattle Battle;
};

}  // namespace gold_rush_testing
