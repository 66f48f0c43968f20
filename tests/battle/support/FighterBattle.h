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

// The next building of a row level: named "b1", "b2", ... in order, 6 units apart on the x axis, with
// population fixed (no production) below limit; a Player building gets the player's spawn point.
inline brevok::Gameplays::LevelTemplate::BuildingEntry& AddRowBuilding(
    brevok::Gameplays::LevelTemplate::StageEntry& stage, app::PlayerType owner, int population, int limit = 100) {
    using namespace brevok::Gameplays;
    const float x = 6.0f * static_cast<float>(stage.Buildings.size());
    LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
    entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
    entry.Settings.Position = {x, 0.0f};
    entry.Settings.StartOwner = owner;
    entry.Settings.PopulationStats.IsOverride = true;
    entry.Settings.PopulationStats.Override = {0.0f, population, limit};
    if (owner == app::PlayerType::Player) {
        entry.Spawn = SpawnPoint::ESpawnType::Player;
    }
    return entry;
}

// Plays a level template on the context: any earlier level goes, the stage stageIndex is set up with
// owners given to its buildings in order (buildings past the list keep theirs), the level loads
// into slot and, when start, the battle starts.
inline brevok::Gameplays::LevelInfo& PlayLevel(BattleTestContext& context,
                                               std::unique_ptr<brevok::Gameplays::LevelInfo>& slot,
                                               const brevok::Gameplays::LevelTemplate& level,
                                               const std::vector<app::PlayerType>& owners, int stageIndex = 0,
                                               bool start = true) {
    using namespace brevok::Gameplays;
    context.LevelController.Unload();
    slot = context.Resolve<LevelTemplateFactory>().Instantiate(level);
    slot->ChangeCurrentStage(stageIndex, 0);
    const auto list = slot->CurrentBuildings();
    for (std::size_t i = 0; i < list.size() && i < owners.size(); ++i) {
        list[i]->SetStartOwner(owners[i]);
    }
    context.LevelController.Load(*slot);
    if (start) {
        slot->StartCurrentStage();
        context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    }
    return *slot;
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
        std::vector<app::PlayerType> owners;
        for (const SceneBuilding& building : buildings) {
            owners.push_back(building.Owner);
        }
        return PlayLevel(Context, Level, level, owners);
    }

    brevok::Gameplays::Building& At(int index) {
        return *Level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }

    BattleTestContext Context;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;
};

}  // namespace battle_testing
