// A battle with the real fighter services on a row of buildings made in code: each entry gives an
// owner and a start population (no production unless asked), 6 units apart on the x axis unless
// told otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/BattleTestContext.h"
#include "platform/di/Container.h"

namespace battle_testing {

struct SceneBuilding {
    app::PlayerType Owner = app::PlayerType::Neutral;
    int Population = 0;
    float SpawnSpeed = 0.0f;
    int Limit = 100;
    float Scale = 1.0f;
};

inline brevok::Gameplays::GameplayConfig FighterConfig(bool stacking = false) {
    brevok::Gameplays::GameplayConfig config;
    config.RemoteConfigData.IgnoreRemoteConfig = true;
    config.RemoteConfigData.IsVisualStackingEnabled = stacking;
    return config;
}

class FighterBattle {
public:
    explicit FighterBattle(bool stacking = false) : FighterBattle(stacking, {}) {}
    // bind adds a test's own bindings before the container starts.
    FighterBattle(bool stacking, const std::function<void(platform::di::Container&)>& bind)
        : Context(FighterConfig(stacking), 7, true) {
        if (bind) {
            bind(Context.Container());
        }
        Context.Start();
    }
    ~FighterBattle() { Context.LevelController.Unload(); }

    // tutorial: the stage's level tutorial, by the buildings' names ("b1", "b2", ...).
    brevok::Gameplays::LevelInfo& Play(
        const std::vector<SceneBuilding>& buildings, float spacing = 6.0f,
        const std::optional<brevok::Gameplays::LevelTutorialTemplate>& tutorial = {}) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "fighters";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        float x = 0.0f;
        for (const SceneBuilding& building : buildings) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = {x, 0.0f};
            x += spacing;
            entry.Settings.StartOwner = building.Owner;
            entry.Settings.Scale = building.Scale;
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {building.SpawnSpeed, building.Population,
                                                       building.Limit};
            if (building.Owner == app::PlayerType::Player) {
                entry.Spawn = SpawnPoint::ESpawnType::Player;
            }
        }
        stage.Tutorial = tutorial;
        stage.HasCustomTutorial = tutorial.has_value();
        Context.LevelController.Unload();
        Level = Context.Resolve<LevelTemplateFactory>().Instantiate(level);
        int stageIndex = 0;
        Level->ChangeCurrentStage(stageIndex, 0);
        auto list = Level->CurrentBuildings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->SetStartOwner(buildings[i].Owner);
        }
        Context.LevelController.Load(*Level);
        Level->StartCurrentStage();
        Context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        return *Level;
    }

    brevok::Gameplays::Building& At(int index) {
        return *Level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }

    BattleTestContext Context;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;
};

}  // namespace battle_testing
