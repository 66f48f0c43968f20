// A battle with the real fighter services and the bots' services bound, on a row of buildings made
// in code (6 units apart on the x axis), for the bots' tests. The level system the campaign provider
// reads is a fake whose stage record tests set.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/levels/Stage.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "bots/configs/BotsContent.h"
#include "bots/configs/BotsStageData.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "platform/di/Container.h"

namespace bots_testing {

class FakeLevelStageSource final : public brevok::Bots::IBotsLevelStageSource {
public:
    [[nodiscard]] brevok::Bots::BotsStageData CurrentStageBots() const override { return Stage; }
    [[nodiscard]] brevok::Bots::BotsStageData GetStageBots(int) const override { return Stage; }
    brevok::Bots::BotsStageData Stage;
};

class BotsBattle {
public:
    explicit BotsBattle(bool stacking = false) : Context(battle_testing::FighterConfig(stacking), 7, true) {
        platform::di::Container& container = Context.Container();
        container.BindInstance<brevok::Bots::IBotsLevelStageSource>(Levels);
        brevok::Bots::BotsAssetInstaller(Content).InstallBindings(container);
        Context.Start();
    }
    ~BotsBattle() { Context.LevelController.Unload(); }

    brevok::Gameplays::LevelInfo& Play(const std::vector<battle_testing::SceneBuilding>& buildings,
                                       float spacing = 6.0f) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "bots";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        float x = 0.0f;
        for (const battle_testing::SceneBuilding& building : buildings) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = {x, 0.0f};
            x += spacing;
            entry.Settings.StartOwner = building.Owner;
            entry.Settings.PopulationStats.IsOverride = true;
            entry.Settings.PopulationStats.Override = {building.SpawnSpeed, building.Population,
                                                       building.Limit};
            if (building.Owner == app::PlayerType::Player) {
                entry.Spawn = SpawnPoint::ESpawnType::Player;
            }
        }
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
    [[nodiscard]] std::span<brevok::Gameplays::Building* const> Buildings() const {
        return Level->CurrentBuildings();
    }
    [[nodiscard]] const brevok::Gameplays::Stage& CurrentStage() const { return *Level->CurrentStage(); }

    FakeLevelStageSource Levels;
    brevok::Bots::BotsContent Content;
    battle_testing::BattleTestContext Context;
    std::unique_ptr<brevok::Gameplays::LevelInfo> Level;
};

}  // namespace bots_testing
