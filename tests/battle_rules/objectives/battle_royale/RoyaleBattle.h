// A battle under the battle royale objective: the battle's test context with the objectives'
// feature installer (skirmish and battle royale), the shipped zone and dead-zone templates
// instantiated into a scene of the test's own, recording haptics, owner colours and, when asked, the
// battle camera. Buildings are placed where a test says; Play loads them, selects the objective and
// runs the countdown's end and the start (a running battle is stopped first).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleComponents.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveInstaller.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneVisualController.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/ObjectContext.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "services/vibrations/IVibrationsWrapper.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"

namespace royale_testing {

namespace Objectives = brevok::Gameplays::CombatObjectives;
using app::PlayerType;

// Takes the place of the vibration device and writes down what it is asked to do. Started keeps
// growing until a test clears it, and Stops counts each stop call, even one made while nothing
// vibrates.
class RecordingHaptics final : public Dravik::Vibrations::IVibrationsWrapper {
public:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    // Single haptic pulses leave no trace; only continuous vibrations are recorded.
    void Haptic(Dravik::Vibrations::EVibrationId) override {}
    void Continuous(float amplitude, float frequency, float duration) override {
        Started.push_back({amplitude, frequency, duration});
        IsVibrating = true;
    }
    void StopContinuous() override {
        ++Stops;
        IsVibrating = false;
    }

    struct Vibration {
        float Amplitude;
        float Frequency;
        float Duration;
    };
    std::vector<Vibration> Started;
    int Stops = 0;
    // The duration passed to Continuous is never counted down here, so this turns false only
    // through StopContinuous. A test that finds it false after a vibration has therefore seen an
    // explicit stop.
    bool IsVibrating = false;
};

// Each owner's base colour: red = 40 x the owner's number.
class OwnerColours final : public brevok::Gameplays::ISkinsManager {
public:
    OwnerColours() {
        // Slots 0 to 6 get red values from 0 to 240. Slot 7 comes to 280, which the cast to eight
        // bits turns into 24, still different from the others.
        for (std::size_t slot = 0; slot < _models.size(); ++slot) {
            _models[slot].ColorPalette.Base.Color =
                platform::Color{static_cast<std::uint8_t>(40 * slot), 90, 200, 255};
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const brevok::Gameplays::PlayerColorSkinModel& GetColorDataByPlayer(
        PlayerType owner) override {
        // The remainder keeps the index within the table whatever the owner's number; number 8
        // would share the colours of 0.
        return _models[static_cast<std::size_t>(owner) % _models.size()];
    }

private:
    std::array<brevok::Gameplays::PlayerColorSkinModel, 8> _models{};
};

// One building to place. Tests fill it by position, so the order of the fields matters: {Second,
// {10, 0}, 3, 1.5} is an owner, a place, a population and a scale.
struct Site {
    PlayerType Owner = PlayerType::Neutral;
    glm::vec2 Position{0.0f};
    int Population = 10;
    float Scale = 1.0f;
};

// Quick settings for tests: a 1 s cooldown, a 0.5 s shrink and 20 population a second outside.
inline Objectives::BattleRoyaleObjectiveConfig QuickConfig() {
    Objectives::BattleRoyaleObjectiveConfig config;
    config.ShrinkCooldown = 1.0f;
    config.ShrinkDuration = 0.5f;
    config.InitialZoneSize = 100.0f;
    // A percentage of the zone's full radius: a zone of radius 10 shrinks to 7 the first time.
    config.ShrinkStep = 30.0f;
    config.OutOfZoneDamagePerSecond = 20.0f;
    config.ZoneAppearDuration = 0.4f;
    config.DeadZoneEffectInterval = 0.5f;
    config.DeadZoneEffectScaleMultiplier = 2.0f;
    return config;
}

// Owns all that one battle needs and hands much of it to the container in Context. A test
// constructs it, sets public fields such as ProductionSpeed, calls Play and then moves time with
// Step or StepSeconds. Play can be called again on the same object.
class RoyaleBattle {
public:
    explicit RoyaleBattle(const Objectives::BattleRoyaleObjectiveConfig& config = QuickConfig(),
                          bool withCamera = false)
        : Context(battle_testing::FighterConfig(), 7, false) {
        platform::di::Container& container = Context.Container();
        // The component types are registered before anything is loaded, because the assets object
        // built on the next line works from this registry.
        Objectives::RegisterBattleRoyaleComponents(_registry, _injectors);
        _assets = std::make_unique<platform::Assets>(Loop(), _registry, platform::Assets::DefaultRoot());
        _scenes = std::make_unique<platform::SceneManager>(Loop());
        Scene = &_scenes->CreateScene("battle");
        // The object context holds plain pointers to the scene, the assets and the injectors, so
        // these have to exist first and stay alive as long as the container uses them.
        _objects.scene = Scene;
        _objects.assets = _assets.get();
        _objects.injectors = &_injectors;
        container.SetObjectContext(&_objects);
        container.BindInstance(Draw);
        container.BindInstance(Layers);
        container.BindInstance<brevok::Gameplays::ISkinsManager>(Colours);
        container.BindInstance(_vibrationsConfig);
        container.Bind<Dravik::Vibrations::VibrationsData>()
            .FromFactory([](platform::di::Container& c) {
                return std::make_unique<Dravik::Vibrations::VibrationsData>(
                    c.Resolve<platform::ISettingsStore>(), true);
            })
            .AsSingle();
        // The real vibrations controller runs on top of this recorder, so tests see what the
        // controller finally asks of the device.
        container.Bind<Dravik::Vibrations::IVibrationsWrapper>().FromInstance(Haptics);
        container.BindInterfacesAndSelfTo<Dravik::Vibrations::VibrationsController>().AsSingle();
        // Without this block no camera is bound at all, which is how the tests reach the zone
        // view's path without one.
        if (withCamera) {
            container.Bind<platform::TweenManager>()
                .FromFactory([](platform::di::Container& c) {
                    return std::make_unique<platform::TweenManager>(c.Resolve<platform::FrameLoop>());
                })
                .AsSingle();
            container.Bind<brevok::Gameplays::LevelsRemoteConfigs>().AsSingle();
            container.BindInterfacesAndSelfTo<brevok::Gameplays::CameraController_v2>()
                .AsSingle()
                .WithArguments(brevok::Gameplays::BattleCameraConfig{})
                .NonLazy();
        }
        // Skirmish is installed next to battle royale so that a test can switch to it by override
        // and drive a single battle royale process by hand.
        brevok::Gameplays::CombatObjectivesFeatureInstaller(
            {std::make_shared<brevok::Gameplays::SkirmishObjectiveInstaller>(),
             std::make_shared<Objectives::BattleRoyaleObjectiveInstaller>(config)},
            brevok::Gameplays::CombatObjectivesVisualConfig())
            .InstallBindings(container);
        // The container starts only once all the bindings above are in place; later code just
        // resolves from it.
        Context.Start();
        // Battle royale is the default choice. A test that wants another objective overrides it
        // again before calling Play.
        Resolve<brevok::Gameplays::CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(
            brevok::Gameplays::ECombatObjectiveType::BATTLE_ROYAL);
    }
    // Takes the battle down from the top: stop the game, unload the level, free it, then dispose
    // of the container. The disposal cannot be left to Context's own destructor: Context is the
    // first member and so is destroyed last, after Haptics, Draw and the other members bound into
    // its container.
    ~RoyaleBattle() {
        Stop();
        Context.LevelController.Unload();
        Level.reset();
        Context.Container().Dispose();
    }
    // The container and the object context point at members of this object, so a copy would share
    // pointers into the original.
    RoyaleBattle(const RoyaleBattle&) = delete;
    RoyaleBattle& operator=(const RoyaleBattle&) = delete;

    brevok::Gameplays::LevelInfo& Play(const std::vector<Site>& sites) {
        using namespace brevok::Gameplays;
        // The running battle has to end before its level is replaced.
        Stop();
        LevelTemplate level;
        level.Name = "royale";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        std::vector<PlayerType> owners;
        for (const Site& site : sites) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            // The size is read after the entry is added, so names start at b1 while At counts from
            // 0: At(0) is the building named b1.
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = site.Position;
            entry.Settings.Scale = site.Scale;
            entry.Settings.StartOwner = site.Owner;
            // The override makes the test's rate and population apply instead of the usual stats.
            // ProductionSpeed is read here, so changing it later has no effect until the next
            // Play.
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {ProductionSpeed, site.Population, 100};
            if (site.Owner == PlayerType::Player) {
                entry.Spawn = SpawnPoint::ESpawnType::Player;
            }
            // Owners are listed in the same order as the buildings, one for each site.
            owners.push_back(site.Owner);
        }
        LevelInfo& played = battle_testing::PlayLevel(Context, Level, level, owners, 0, false);
        // The order follows a real start: the countdown ends, the stage starts, and only then is
        // the battle announced as started.
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::CountdownFinished);
        played.StartCurrentStage();
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        return played;
    }
    // Stops a running battle.
    void Stop() {
        // Does nothing unless a game has started, so Play and the destructor can call it without
        // checking.
        auto& state = Resolve<brevok::Gameplays::GameplayStateController>();
        if (state.IsGameStarted()) {
            state.StopGame(brevok::Gameplays::StopType::Leave);
        }
    }

    // Starts a battle with no level loaded.
    void PlayWithoutLevel() {
        using namespace brevok::Gameplays;
        Stop();
        // Any earlier level is unloaded before the signals go out, so the objective starts without
        // a current level.
        Context.LevelController.Unload();
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::CountdownFinished);
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    }
    // The zone's view controller, bound to its hooks only.
    Objectives::BattleRoyaleZoneVisualController& ZoneViews() {
        // The controller can't be resolved by its own type, so it is looked for among everything
        // that ticks. It exists only where the battle royale installer has run, and a missing one
        // throws instead of returning null.
        for (platform::di::ITickable* tickable : Context.Container().ResolveAll<platform::di::ITickable>()) {
            if (auto* controller = dynamic_cast<Objectives::BattleRoyaleZoneVisualController*>(tickable)) {
                return *controller;
            }
        }
        throw std::logic_error("no zone view controller");
    }

    // Takes the site's position in the list given to Play, counted from 0. Level is null before
    // the first Play, so Play has to come first; the index is not checked.
    brevok::Gameplays::Building& At(int index) {
        return *Level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }
    // Returns a count and not a flag, because several holders can lock the same building at once
    // and production has to wait for all of them.
    [[nodiscard]] int Locks(const brevok::Gameplays::Building& building) const {
        return building.State().PopulationAt(building.Index()).ProductionLockCount;
    }
    template <class T>
    T& Resolve() {
        return Context.Resolve<T>();
    }
    // Whole frames of 0.02 s: one battle step each.
    void StepSeconds(double seconds) { Context.Test().StepSeconds(seconds, 0.02); }
    // A frame is 0.02 s as in StepSeconds, so per-second rates convert the same way: 20 a second
    // is 0.4 a frame.
    void Step(int frames = 1) { Context.Test().Step(frames, 0.02); }
    platform::FrameLoop& Loop() { return Context.Test().Stepper().Loop(); }

    // Declared first and so destroyed last; the destructor above relies on that when it disposes
    // of the container early.
    battle_testing::BattleTestContext Context;
    RecordingHaptics Haptics;
    OwnerColours Colours;
    platform::DrawQueue Draw;
    platform::SortingLayers Layers;
    // Points at a scene owned by _scenes; it is not freed here.
    platform::Scene* Scene = nullptr;
    // The buildings' production rate in the next Play (0: none).
    float ProductionSpeed = 0.0f;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;

private:
    // The registry is declared before _assets, which refers to it, so members being destroyed in
    // reverse order frees the assets first.
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::di::ObjectContext _objects;
    std::unique_ptr<platform::Assets> _assets;
    std::unique_ptr<platform::SceneManager> _scenes;
    Dravik::Vibrations::VibrationsConfig _vibrationsConfig;
};

}  // namespace royale_testing
