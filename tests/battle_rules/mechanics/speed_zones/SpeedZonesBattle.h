// A battle with the real fighter services and the speed zones' module only: levels of stages made in
// code, each stage two buildings (the player's at the origin, a bot's 40 units along x) and the zones
// given (the preview's tests play on it too); fighters are put in play where a test wants them and the zones' checks run on demand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"
#include "battle_rules/mechanics/speed_zones/BaseMovementSpeedZonesService.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZonesMechanicModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace speed_zones_testing {

namespace Mechanics = brevok::Gameplays::BattleMechanics;
using app::PlayerType;

inline Mechanics::MovementSpeedZoneConfig ZoneConfig(std::string id, float percentage) {
    Mechanics::MovementSpeedZoneConfig config;
    config.Id = std::move(id);
    config.ImpactPercentage = percentage;
    return config;
}

inline brevok::Gameplays::SpeedZoneSettings Zone(std::string config, glm::vec2 position, float radius) {
    brevok::Gameplays::SpeedZoneSettings zone;
    zone.Config = std::move(config);
    zone.Position = position;
    zone.Radius = radius;
    return zone;
}

class SpeedZonesBattle {
public:
    // bind adds a test's own bindings before the container starts; preview is the preview's config.
    explicit SpeedZonesBattle(const std::function<void(platform::di::Container&)>& bind = {},
                              Mechanics::BattleMechanicsConfig preview = {})
        : Context(battle_testing::FighterConfig(), 7, true) {
        platform::di::Container& container = Context.Container();
        container.BindInstance(Tweens);
        Mechanics::MechanicConfigsLibrary configs;
        configs.Zones = {ZoneConfig("slow", -30.0f), ZoneConfig("fast", 50.0f), ZoneConfig("one", 1.0f),
                         ZoneConfig("faint", 0.5f)};
        Mechanics::BattleMechanicsAssetInstaller(
            std::move(preview), std::move(configs),
            {std::make_shared<Mechanics::MovementSpeedZonesMechanicModuleInstaller>()})
            .InstallBindings(container);
        if (bind) {
            bind(container);
        }
        Context.Start();
        _services = Context.Container().ResolveAll<Mechanics::IBattleMechanicService>();
    }
    ~SpeedZonesBattle() { Context.LevelController.Unload(); }

    // Stops a running battle, loads a level with one stage per zone list, playing stageIndex, and
    // starts the battle.
    brevok::Gameplays::LevelInfo& Play(const std::vector<std::vector<brevok::Gameplays::SpeedZoneSettings>>& stages,
                                       int stageIndex = 0, bool start = true) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "zones";
        for (const std::vector<SpeedZoneSettings>& zones : stages) {
            LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
            for (int i = 0; i < 2; ++i) {
                LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
                entry.Settings.Name = "b" + std::to_string(i + 1);
                entry.Settings.Position = {40.0f * static_cast<float>(i), 0.0f};
                entry.Settings.StartOwner = i == 0 ? PlayerType::Player : PlayerType::Second;
                entry.Settings.PopulationStats.IsOverride = true;
                entry.Settings.PopulationStats.Override = {0.0f, 50, 100};
                if (i == 0) {
                    entry.Spawn = SpawnPoint::ESpawnType::Player;
                }
            }
            stage.SpeedZones = zones;
        }
        auto& state = Context.Resolve<GameplayStateController>();
        if (state.IsBattleRunning()) {
            state.StopGame(StopType::Leave);
        }
        return battle_testing::PlayLevel(Context, Level, level, {PlayerType::Player, PlayerType::Second},
                                         stageIndex, start);
    }

    void Start() {
        Level->StartCurrentStage();
        Context.Resolve<brevok::Gameplays::EventUIDispatcher>().RaiseStreamSignal(
            brevok::Gameplays::Signals::UI::Started);
    }

    // A player's fighter standing at position, flying toward the bot's building.
    brevok::Gameplays::Fighter& FighterAt(glm::vec2 position) {
        auto buildings = Level->CurrentBuildings();
        const glm::vec2 path[] = {position, buildings[1]->Position2D()};
        return *Spawner().Spawn(PlayerType::Player, position, 0.0f, buildings[0], buildings[1], path, 1).TheFighter;
    }

    // The zones' checks of one battle step, slow-down zones first.
    void Check() {
        for (Mechanics::IBattleMechanicService* service : _services) {
            static_cast<Mechanics::BaseMovementSpeedZonesService&>(*service).Tick();
        }
    }

    // The services in binding order.
    [[nodiscard]] const std::vector<Mechanics::IBattleMechanicService*>& Services() const { return _services; }
    Mechanics::IBattleMechanicService& SlowDown() { return *_services.at(0); }
    Mechanics::IBattleMechanicService& SpeedUp() { return *_services.at(1); }

    // The fighter's speed over the owner's (what the zones multiply it by).
    float SpeedFactor(brevok::Gameplays::Fighter& fighter) {
        auto& stats = Context.Resolve<brevok::Gameplays::StatsController>();
        return stats.GetStat(fighter, app::EUpgradeType::Speed) /
               stats.GetStat(PlayerType::Player, app::EUpgradeType::Speed);
    }

    brevok::Gameplays::FightersSpawner& Spawner() { return Context.Resolve<brevok::Gameplays::FightersSpawner>(); }
    Mechanics::BattleMechanicViews& Views() { return Context.Resolve<Mechanics::BattleMechanicViews>(); }

private:
    // The views' tweens outlive the battle's container, so they run on a loop of their own.
    testing_support::FrameStepper _tweenStepper;

public:
    platform::TweenManager Tweens{_tweenStepper.Loop()};

private:
    std::vector<Mechanics::IBattleMechanicService*> _services;

public:
    battle_testing::BattleTestContext Context;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;
};

}  // namespace speed_zones_testing
