// A battle with the real fighter services, the combat objectives (skirmish and domination) and the
// battle modifiers, presented by visual configs of the rig's own (objectives and modifiers with and
// without countdowns), with the daily operation's battle components and the shipped templates on a
// headless UI. The UI lives on a loop of its own, which Frames steps together with the battle's;
// the device clock is a manual one.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/info/IDateTimeProvider.h"
#include "app/types/PlayerType.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"
#include "battle_rules/objectives/domination/DominationObjectiveInstaller.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "daily/operations/battle_ui/DailyOperationsBattleUiComponents.h"
#include "daily/operations/ui/UICombatObjectiveInfoWidget.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "economy/store/ui/UITimerWidget.h"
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
#include "platform/scene/Templates.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "support/FrameStepper.h"

namespace daily_hud_testing {

namespace Objectives = brevok::Gameplays::CombatObjectives;
namespace Modifiers = brevok::Gameplays::BattleModifiers;
using app::PlayerType;
using brevok::Gameplays::ECombatObjectiveType;
using Modifiers::EBattleModifierType;

// Domination with 60 % of the buildings and a hold of 10 s.
inline Objectives::DominationObjectiveConfig DominationConfig(float threshold = 60.0f, float holdTime = 10.0f) {
    // Callers can vary the threshold and the hold time, while the leader multiplier stays at 2 for
    // every rig.
    return Objectives::DominationObjectiveConfig::Load(
        {{"dominationThreshold", threshold}, {"holdTime", holdTime}, {"leaderTargetMultiplier", 2.0f}}, "test");
}

// Objectives: skirmish (no countdown), battle royale (a countdown), domination (no countdown).
inline brevok::Gameplays::CombatObjectivesVisualConfig ObjectivesVisual() {
    using brevok::Gameplays::ObjectiveVisualData;
    // Objectives left out of this list have no visual data, and a test relies on CAPITAL being
    // absent. Battle royale is here for its timer flag even though the rig installs no rules for
    // it. Each term starts with its objective's own prefix, so a mixed-up lookup is visible in the
    // compared text.
    return brevok::Gameplays::CombatObjectivesVisualConfig(std::vector<ObjectiveVisualData>{
        {ECombatObjectiveType::SKIRMISH, "images/ui/star.png", "Skirmish/Name", "Skirmish/Description",
         "Skirmish/Target", {false, "Skirmish/Timer"}},
        {ECombatObjectiveType::BATTLE_ROYAL, "images/ui/star.png", "Royale/Name", "Royale/Description",
         "Royale/Target", {true, "Royale/Timer"}},
        {ECombatObjectiveType::DOMINATION, "images/ui/star.png", "Domination/Name", "Domination/Description",
         "Domination/Target", {false, "Domination/Timer"}},
    });
}

// Modifiers: bombs (a countdown), carnage (no countdown).
inline Modifiers::BattleModifiersVisualConfig ModifiersVisual() {
    // NONE is left out on purpose of the list's shape: it has no name, text or timer to look up.
    // Carnage keeps an empty timer title because its flag is off.
    return Modifiers::BattleModifiersVisualConfig(std::vector<Modifiers::ModifierVisualData>{
        {EBattleModifierType::BOMBS, "images/modifiers/bombs.png", "Bombs/Name", "Bombs/Short", "Bombs/Full",
         {true, "Bombs/Timer"}},
        {EBattleModifierType::CARNAGE, "images/modifiers/carnage.png", "Carnage/Name", "Carnage/Short",
         "Carnage/Full", {false, ""}},
    });
}

// Each owner's area colour: (20 x owner, 120, 220).
class OwnerColours final : public brevok::Gameplays::ISkinsManager {
public:
    OwnerColours() {
        for (int i = 0; i < 9; ++i) {
            // The largest red value is 20 x 8 = 160, which fits the byte. Owner 3 gets (60, 120,
            // 220), so neighbouring owners always differ by 20 in red.
            _records[i].ColorPalette.Area.Color = {static_cast<std::uint8_t>(20 * i), 120, 220, 255};
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const brevok::Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(PlayerType owner) override {
        // The owner's numeric value is the index, so it must lie between 0 and 8. The returned
        // reference stays valid as long as this object lives.
        return _records[static_cast<int>(owner)];
    }

private:
    brevok::Gameplays::PlayerColorSkinModel _records[9];
};

class ManualDates final : public Dravik::AppInfo::IDateTimeProvider {
public:
    // Time stands still until a test sets it, so the end of a countdown can be compared with now
    // to the exact tick, however many frames have run.
    [[nodiscard]] app::DateTime Now() const override { return Time; }
    app::DateTime Time = app::DateTime::FromParts(2026, 12, 31, 12, 0, 0);
};

class DailyOperationsHudRig {
public:
    // The callback holds its own copy of config, because the default argument is a temporary that
    // is gone once the constructor returns. Everything else is reached through this and must
    // outlive the container that refers to it.
    explicit DailyOperationsHudRig(const Objectives::DominationObjectiveConfig& config = DominationConfig())
        : Battle(false, [this, config](platform::di::Container& container) {
              container.BindInstance<brevok::Gameplays::ISkinsManager>(Colours);
              container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(Dates);
              container.BindInstance(_tweens);
              container.SetObjectContext(&_objects);
              brevok::Gameplays::CombatObjectivesFeatureInstaller(
                  {std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>(),
                   std::make_shared<Objectives::DominationObjectiveInstaller>(config)},
                  ObjectivesVisual())
                  .InstallBindings(container);
              container.BindInstance(_modifiersConfig);
              container.BindInstance(_modifiersVisual);
              container.Bind<Modifiers::BattleModifierTimerService>().AsSingle();
              container.Bind<Modifiers::BattleModifierService>().AsSingle();
          }) {
        // The camera's screen has the same 1080 x 1920 size as the renderer, so layout and drawing
        // agree on the space.
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _draw.Attach(_views.Loop(), _renderer);
        // Component types have to be registered before the first template is built, since
        // templates name their components as text and the registry turns those names into objects.
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::App::DailyOperations::UI::RegisterDailyOperationsBattleUiComponents(_registry, _injectors);
        brevok::App::DailyOperations::UI::UICombatObjectiveInfoWidget::Register(_registry, _injectors);
        brevok::App::DailyOperations::UI::UIModifierInfoWidget::Register(_registry, _injectors);
        brevok::Store::UITimerWidget::Register(_registry, _injectors);
        _canvas = &_ui.CreateCanvas(_scene, "Canvas");
        // One layout pass runs here so that the canvas is laid out before a test puts a template
        // under it.
        _ui.UpdateLayout();
    }

    // The scene objects go before the services they were given.
    ~DailyOperationsHudRig() {
        // This body runs before any member is destroyed, so the components can still reach the
        // battle's services as they go. DestroyImmediate is used because no later frame will run
        // to carry out a delayed destroy.
        for (platform::GameObject* root : _scene.GetRootGameObjects()) {
            platform::DestroyImmediate(*root);
        }
    }

    // Stops a running battle, then plays one building per owner, in order, each with 10 fighters,
    // under objective and modifier.
    void Play(const std::vector<PlayerType>& owners,
              ECombatObjectiveType objective = ECombatObjectiveType::DOMINATION,
              EBattleModifierType modifier = EBattleModifierType::NONE) {
        // The order matters: the old battle ends under its own selection, then the new objective
        // and modifier are set, and only then does the next battle start and find them in place.
        Stop();
        Select(objective, modifier);
        std::vector<battle_testing::SceneBuilding> row;
        for (const PlayerType owner : owners) {
            row.push_back({owner, 10});
        }
        Battle.Play(row);
    }
    // The objective and modifier of the coming battles, as a daily operation's launch sets them.
    void Select(ECombatObjectiveType objective, EBattleModifierType modifier) {
        Resolve<brevok::Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(objective);
        Resolve<Modifiers::BattleModifierService>().SetSelectedModifier(modifier);
    }
    // Play calls this before every battle, including the first, when nothing is running yet.
    void Stop() { Resolve<brevok::Gameplays::GameplayStateController>().StopGame(brevok::Gameplays::StopType::Leave); }
    void Capture(int index, PlayerType owner) { Battle.At(index).ChangeOwnerByOccupy(owner); }

    // Frames of 1/60 s on the battle's loop and the UI's loop.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The battle steps before the UI, so within one frame the widgets see the state that
            // the battle has just reached.
            Battle.Context.Step();
            _views.Step();
        }
    }
    // Adding 0.5 rounds to the nearest frame, where the cast alone would cut down. For 0.33 s the
    // product is 19.8, and 20.3 is cut to 20 frames instead of 19.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames of 1/60 s on the UI's loop alone.
    void UiFrames(int count) {
        // The battle's own clock does not move here, so a test can let tweens and other UI work
        // run on while the fight stands still.
        for (int i = 0; i < count; ++i) {
            _views.Step();
        }
    }

    // A shipped template under the canvas, its components injected from the battle's container.
    platform::GameObject& Make(std::string_view key) {
        // The container passed in is the one that Resolve reads, so the components get the same
        // single services that a test publishes to or selects on.
        platform::GameObject* made = _ui.Instantiate(key, _canvas->GetGameObject(), &Battle.Context.Container());
        // A template that cannot be made becomes an exception with its key, so callers can use the
        // returned reference without checking it.
        if (made == nullptr) {
            throw std::runtime_error("no template " + std::string(key));
        }
        return *made;
    }
    // A template given as text under the canvas, built with the rig's components.
    platform::GameObject& MakeFromText(const std::string& text) {
        auto source = platform::Template::Parse(text, "test");
        // Text that does not parse gives null here and ends in the same exception as a failed
        // build. No container is handed over, unlike in Make.
        platform::GameObject* made =
            source != nullptr ? platform::Templates(_registry).Instantiate(*source, _scene, &_canvas->GetGameObject())
                              : nullptr;
        if (made == nullptr) {
            throw std::runtime_error("the template does not build");
        }
        return *made;
    }
    platform::UiSystem& Ui() { return _ui; }
    platform::GameObject& CanvasObject() { return _canvas->GetGameObject(); }

    // This is the battle clock's time, which moves with the battle's frames. It has no link to the
    // manual date in Dates.
    [[nodiscard]] double Now() { return Resolve<brevok::Gameplays::BattleClock>().Time(); }
    Objectives::DominationObjectiveRuntime& Runtime() { return Resolve<Objectives::DominationObjectiveRuntime>(); }
    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }

    OwnerColours Colours;
    ManualDates Dates;

private:
    Modifiers::BattleModifiersConfig _modifiersConfig = Modifiers::BattleModifiersConfig::Defaults();
    Modifiers::BattleModifiersVisualConfig _modifiersVisual = ModifiersVisual();
    // This owns the UI's loop. It is declared ahead of the tweens, assets, UI system and scenes
    // because each of them takes that loop when it is constructed.
    testing_support::FrameStepper _views;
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
    // The UI system is given the services declared above it, so they have to be built before it
    // and are destroyed after it.
    platform::UiSystem _ui{
        platform::UiServices{_views.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    platform::SceneManager _scenes{_views.Loop()};
    // A reference to a scene made by _scenes, which therefore has to be declared first.
    platform::Scene& _scene = _scenes.CreateScene("daily_operation_hud");
    platform::di::ObjectContext _objects{&_scene, &_assets, &_injectors};
    // Not owned. It is set at the end of the constructor, and the canvas object goes with the
    // scene's roots in the destructor.
    platform::Canvas* _canvas = nullptr;

public:
    // Declared last although it comes first in the initializer list, because members are built in
    // order of declaration. Its install callback binds the colours, dates, tweens, object context
    // and configs above, so they must already exist. Being last also means it is destroyed first,
    // while everything its container refers to is still alive.
    battle_testing::FighterBattle Battle;
};

}  // namespace daily_hud_testing
