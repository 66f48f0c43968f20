// A battle with the real fighter services, the shield mechanic, the air drops and the battle
// modifiers' installer, on a row of buildings made in code (6 units apart on the x axis), with the
// warnings' templates instantiated from the shipped assets into a scene of the test's own. A test
// tweaks the kinds' configs before the battle is built and picks the current kind with
// SetOverrideModifier.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/BattleClock.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/core/BattleRandom.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/shield/ShieldBattle.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"
#include "battle_rules/modifiers/BombsWarningView.h"
#include "battle_rules/modifiers/OrbitalStrikeWarningView.h"
#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace periodic_testing {

namespace Modifiers = brevok::Gameplays::BattleModifiers;
using shield_testing::Site;

// Every kind's default config; tweak changes the ones a test needs.
using ConfigTweak = std::function<void(std::vector<std::shared_ptr<Modifiers::BaseBattleModifierConfig>>&)>;

template <class T>
T& ConfigOf(std::vector<std::shared_ptr<Modifiers::BaseBattleModifierConfig>>& configs) {
    // Returns the first entry that is a T or derives from it. The reference points into an object
    // owned by the list's shared pointers, so edits made through it change the config the battle
    // will use. Asking for a type that is not in the list throws.
    for (auto& config : configs) {
        if (auto* typed = dynamic_cast<T*>(config.get())) {
            return *typed;
        }
    }
    throw std::logic_error("no such config");
}

class PeriodicBattle {
public:
    // setup runs on the context before the container starts (the meta stats are read at the start).
    explicit PeriodicBattle(const ConfigTweak& tweak = {}, bool withViews = true,
                            const std::function<void(battle_testing::BattleTestContext&)>& setup = {})
        : Context(battle_testing::FighterConfig(), 7, true) {
        platform::di::Container& container = Context.Container();
        std::vector<std::shared_ptr<Modifiers::BaseBattleModifierConfig>> configs;
        // The defaults are collected as non-const objects so that the tweak can still edit them;
        // they become const further down.
        for (Modifiers::EBattleModifierType type : Modifiers::BattleModifierTypeExtensions::All) {
            configs.push_back(Modifiers::BattleModifiersConfig::MakeDefault(type));
        }
        // No planes popup in these battles.
        ConfigOf<Modifiers::DropshipBattleModifierConfig>(configs).ShowPlanes = false;
        // Set before the tweak runs, so a test can still turn the planes back on.
        ConfigOf<Modifiers::RobinHoodBattleModifierConfig>(configs).ShowPlanes = false;
        if (tweak) {
            tweak(configs);
        }
        // The warning views are registered before Assets is built on the same registry, so their
        // component types are known when the templates are instantiated.
        Modifiers::BombsWarningView::Register(_registry, _injectors);
        Modifiers::OrbitalStrikeWarningView::Register(_registry, _injectors);
        _assets = std::make_unique<platform::Assets>(Loop(), _registry, platform::Assets::DefaultRoot());
        _scenes = std::make_unique<platform::SceneManager>(Loop());
        // Without views the container gets no object context, and so no scene, assets or injectors
        // to build warnings from.
        if (withViews) {
            _objects.scene = &_scenes->CreateScene("battle");
            _objects.assets = _assets.get();
            _objects.injectors = &_injectors;
            container.SetObjectContext(&_objects);
        }
        // The manager is made from the frame loop the container resolves, so tweens advance with
        // the battle's steps. A single instance serves everything resolved from this container.
        container.Bind<platform::TweenManager>()
            .FromFactory([](platform::di::Container& c) {
                return std::make_unique<platform::TweenManager>(c.Resolve<platform::FrameLoop>());
            })
            .AsSingle();
        container.BindInterfacesAndSelfTo<brevok::Gameplays::Reinforcements::ReinforcementService>().AsSingle();
        // Copies the pointers and not the configs: the installer receives the same tweaked
        // objects, now seen as const.
        std::vector<std::shared_ptr<const Modifiers::BaseBattleModifierConfig>> shipped(configs.begin(),
                                                                                       configs.end());
        Modifiers::BattleModifiersGameplayModuleInstaller(Modifiers::BattleModifiersConfig(std::move(shipped)), {})
            .InstallBindings(container);
        brevok::Gameplays::BattleMechanics::BattleMechanicsAssetInstaller(
            brevok::Gameplays::BattleMechanics::BattleMechanicsConfig(), shield_testing::ShieldConfigs(),
            {std::make_shared<brevok::Gameplays::BattleMechanics::ShieldBuildingsMechanicModuleInstaller>()})
            .InstallBindings(container);
        // Comes after the installers' bindings and before Start, so a test can still change the
        // context, such as its meta stats, in time for the start to read them.
        if (setup) {
            setup(Context);
        }
        Context.Start();
    }
    // The container is disposed here explicitly because Context is declared before the assets and
    // scenes. Members are destroyed in reverse order, so leaving it to Context would dispose the
    // container after the scene its objects use had gone. The level is unloaded first, while the
    // services are still there to react.
    ~PeriodicBattle() {
        Context.LevelController.Unload();
        Level.reset();
        Context.Container().Dispose();
    }
    // The container holds the address of this object's own object context, and Assets is built on
    // its registry, so a battle has to stay where it was made.
    PeriodicBattle(const PeriodicBattle&) = delete;
    PeriodicBattle& operator=(const PeriodicBattle&) = delete;

    // Sets the kind, loads the buildings and runs the countdown's end and the start (a running
    // battle is stopped first).
    brevok::Gameplays::LevelInfo& Play(Modifiers::EBattleModifierType kind, const std::vector<Site>& sites) {
        using namespace brevok::Gameplays;
        // Runs before the override changes, so a battle still going ends under the kind it was
        // started with.
        Resolve<GameplayStateController>().StopGame(StopType::Leave);
        Resolve<Modifiers::BattleModifierService>().SetOverrideModifier(kind);
        LevelTemplate level;
        level.Name = "periodic";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        std::vector<app::PlayerType> owners;
        float x = 0.0f;
        for (const Site& site : sites) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            // The entry is already in the list when its size is read, so names start at b1 while
            // At counts from 0: the building named b1 is At(0).
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = {x, 0.0f};
            // Sites are laid out in the order given: three of them stand at x 0, 6 and 12.
            x += 6.0f;
            entry.Settings.StartOwner = site.Owner;
            entry.Settings.PopulationStats.IsOverride = true;
            // ProductionSpeed is read at this point, so changing it during a battle has no effect
            // until the next Play.
            entry.Settings.PopulationStats.Override = {ProductionSpeed, site.Population, 100};
            // The mechanic is set only for a site that names a shield, and it carries the
            // building's name made above.
            if (!site.Shield.empty()) {
                entry.Settings.Mechanics.Shield = MechanicCarrierSettings{site.Shield, entry.Settings.Name};
            }
            if (site.Owner == app::PlayerType::Player) {
                entry.Spawn = SpawnPoint::ESpawnType::Player;
            }
            // One owner is added per site, repeats included, so two sites of Second list Second
            // twice.
            owners.push_back(site.Owner);
        }
        // Level has to be filled by this call before At can be used, since At reads the buildings
        // through it.
        LevelInfo& played = battle_testing::PlayLevel(Context, Level, level, owners, 0, false);
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::CountdownFinished);
        played.StartCurrentStage();
        Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        return played;
    }

    // The index follows the order of the sites passed to Play. There is no bounds check, and a
    // level must have been played first.
    brevok::Gameplays::Building& At(int index) { return *Level->CurrentBuildings()[static_cast<std::size_t>(index)]; }
    template <class T>
    T& Resolve() {
        return Context.Resolve<T>();
    }
    void StepSeconds(double seconds) { Context.Test().StepSeconds(seconds, 0.02); }
    // Steps frame by frame, calling after each one.
    void StepSeconds(double seconds, const std::function<void()>& after) {
        // Adding 0.02 over and over drifts by tiny amounts, and the 1e-9 keeps a sum that lands
        // just under the target from running one frame too many. For example, 0.1 seconds gives 5
        // frames and 8.5 seconds gives 425.
        for (double done = 0.0; done + 1e-9 < seconds; done += 0.02) {
            Context.Test().Step(1, 0.02);
            after();
        }
    }
    platform::FrameLoop& Loop() { return Context.Test().Stepper().Loop(); }

    battle_testing::BattleTestContext Context;
    // The buildings' production rate in the next Play (0: none).
    float ProductionSpeed = 0.0f;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;

private:
    // The registry, injectors and object context are declared before the assets and scenes, so
    // they are destroyed after them.
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::di::ObjectContext _objects;
    std::unique_ptr<platform::Assets> _assets;
    std::unique_ptr<platform::SceneManager> _scenes;
};

// The air drops' fighters as they spawn; a drop's amount is set just after its Spawned, so it is
// read once the frame is over.
class DropRecorder {
public:
    struct Drop {
        double Time = 0.0;
        const brevok::Gameplays::Building* Target = nullptr;
        app::PlayerType Owner = app::PlayerType::Neutral;
        int Amount = 0;
        // Set only between the spawn and the end of its frame; null means the amount has been
        // read.
        const brevok::Gameplays::FighterSpawnInfo* Info = nullptr;
    };

    // The handler keeps the address of this recorder, so the recorder has to stay in place while
    // the battle is stepped. Spawns from before it was made are not recorded.
    explicit DropRecorder(PeriodicBattle& battle) : _battle(battle) {
        auto& clock = battle.Resolve<brevok::Gameplays::BattleClock>();
        battle.Resolve<brevok::Gameplays::FightersSpawner>().Spawned.Subscribe(
            [this, &clock](const brevok::Gameplays::FighterSpawnInfo& info) {
                // The amount is stored as 0 for now, together with the address of the spawn info
                // it will be read from.
                Drops.push_back({clock.Time(), info.Target, info.Owner, 0, &info});
            });
    }
    void StepSeconds(double seconds) {
        // Tests have to step through the recorder and not the battle: after a plain battle step,
        // the new drops would keep an amount of 0.
        _battle.StepSeconds(seconds, [this] {
            for (Drop& drop : Drops) {
                if (drop.Info != nullptr) {
                    drop.Amount = drop.Info->Amount;
                    // Clearing the pointer makes each amount read once, so later changes to the
                    // fighter do not alter the record and the info is not touched again.
                    drop.Info = nullptr;
                }
            }
        });
    }

    // Kept in spawn order, so the stacks of one drop can be grouped by comparing neighbours.
    std::vector<Drop> Drops;

private:
    PeriodicBattle& _battle;
};

}  // namespace periodic_testing
