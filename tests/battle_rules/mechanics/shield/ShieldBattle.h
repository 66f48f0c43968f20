// A battle with the real fighter services and the battle mechanics' installer holding only the
// shield module, on stages of buildings made in code (6 units apart on the x axis unless placed).
// Shield configs: "shield" 10 points (also what unplaced buildings carry), "shield6" 6, "shield5" 5,
// each with a zone of radius 1.1 at scale 1.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/shield/ShieldBuildingLogic.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace shield_testing {

namespace Mechanics = brevok::Gameplays::BattleMechanics;

struct Site {
    // shield: the placed shield's config id; empty: none placed. position: 6 units right of the
    // previous building's when none.
    Site(app::PlayerType owner, int population = 10, std::string shield = {},
         std::optional<glm::vec2> position = {}, float scale = 1.0f)
        : Owner(owner), Population(population), Shield(std::move(shield)), Position(position), Scale(scale) {}

    app::PlayerType Owner = app::PlayerType::Neutral;
    int Population = 10;
    std::string Shield;
    std::optional<glm::vec2> Position;
    float Scale = 1.0f;
};

inline Mechanics::MechanicConfigsLibrary ShieldConfigs() {
    Mechanics::MechanicConfigsLibrary library;
    const Mechanics::ActiveZoneSettings zone{1.1f, true, 1.0f};
    library.Shields = {{"shield", 10, zone, 0.2f}, {"shield6", 6, zone, 0.2f}, {"shield5", 5, zone, 0.2f}};
    return library;
}

class ShieldBattle {
public:
    // bind adds a test's own bindings before the container starts.
    explicit ShieldBattle(const std::function<void(platform::di::Container&)>& bind = {})
        : Battle(false, [&bind](platform::di::Container& container) {
              container.Bind<platform::TweenManager>()
                  .FromFactory([](platform::di::Container& c) {
                      return std::make_unique<platform::TweenManager>(c.Resolve<platform::FrameLoop>());
                  })
                  .AsSingle();
              Mechanics::BattleMechanicsAssetInstaller(
                  Mechanics::BattleMechanicsConfig(), ShieldConfigs(),
                  {std::make_shared<Mechanics::ShieldBuildingsMechanicModuleInstaller>()})
                  .InstallBindings(container);
              if (bind) {
                  bind(container);
              }
          }) {}

    // Stops a running battle, loads the stages and starts the battle on currentStage.
    brevok::Gameplays::LevelInfo& PlayStages(const std::vector<std::vector<Site>>& stages, int currentStage) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "shields";
        for (const std::vector<Site>& sites : stages) {
            LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
            float x = 0.0f;
            for (const Site& site : sites) {
                LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
                entry.Settings.Name =
                    "s" + std::to_string(level.Stages.size()) + "b" + std::to_string(stage.Buildings.size());
                entry.Settings.Position = site.Position.value_or(glm::vec2{x, 0.0f});
                x += 6.0f;
                entry.Settings.Scale = site.Scale;
                entry.Settings.StartOwner = site.Owner;
                entry.Settings.PopulationStats.IsOverride = true;
                entry.Settings.PopulationStats.Override = {0.0f, site.Population, 100};
                if (!site.Shield.empty()) {
                    entry.Settings.Mechanics.Shield =
                        MechanicCarrierSettings{site.Shield, entry.Settings.Name};
                }
                if (site.Owner == app::PlayerType::Player) {
                    entry.Spawn = SpawnPoint::ESpawnType::Player;
                }
            }
        }
        // A battle still running from an earlier play would swallow this one's start.
        Battle.Context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
        std::vector<app::PlayerType> owners;
        for (const Site& site : stages[static_cast<std::size_t>(currentStage)]) {
            owners.push_back(site.Owner);
        }
        return battle_testing::PlayLevel(Battle.Context, Battle.Level, level, owners, currentStage);
    }
    brevok::Gameplays::LevelInfo& Play(const std::vector<Site>& buildings) {
        return PlayStages(std::vector<std::vector<Site>>{buildings}, 0);
    }

    brevok::Gameplays::Building& At(int index) { return Battle.At(index); }
    template <class T>
    T& Resolve() {
        return Battle.Context.Resolve<T>();
    }
    Mechanics::ShieldBuildingsService& Service() { return Resolve<Mechanics::ShieldBuildingsService>(); }
    Mechanics::ShieldBuildingLogic& Logic(int index) {
        Mechanics::ShieldBuildingLogic* logic = nullptr;
        if (!Service().TryGetLogicByBuilding(At(index), logic)) {
            throw std::logic_error("no shield logic");
        }
        return *logic;
    }
    Mechanics::ShieldBuildingView& View(brevok::Gameplays::Building& building) {
        return *Resolve<Mechanics::BattleMechanicViews>().Find<Mechanics::ShieldBuildingView>(building, true);
    }
    Mechanics::ShieldBuildingView& View(int index) { return View(At(index)); }

    // A fighter of the source's owner (or owner) heading for target, standing at position (the
    // target's own when none) on a long lane, so it arrives only when a test lands it.
    brevok::Gameplays::Fighter& Spawn(int source, int target, int amount,
                                      std::optional<glm::vec2> position = {},
                                      std::optional<app::PlayerType> owner = {}) {
        const glm::vec2 at = position.value_or(At(target).Position2D());
        const glm::vec2 path[] = {at, at + glm::vec2{0.0f, 1000.0f}};
        brevok::Gameplays::Fighter& fighter =
            *Resolve<brevok::Gameplays::FightersSpawner>()
                 .Spawn(owner.value_or(At(source).Owner()), at, 0.0f, &At(source), &At(target), path, amount)
                 .TheFighter;
        fighter.SetPositionAndRotation(at, 0.0f);
        return fighter;
    }
    // Advances the tweens (and the rest of the frame) by seconds.
    void StepSeconds(double seconds) { Battle.Context.Test().StepSeconds(seconds); }

    battle_testing::FighterBattle Battle;
};

}  // namespace shield_testing
