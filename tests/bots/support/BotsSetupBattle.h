// A battle with the real fighter services, the bots' services and the bot set-up bound, on a stage
// of buildings made in code (in a row, or in a grid for bigger stages). Bots come from the shipped
// content through the campaign provider, whose stage record tests set; the skins selection is a
// fake that records what it was asked.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/levels/Stage.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/FighterBattle.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "bots/installers/BotsSetupInstaller.h"
#include "bots/logic/BotSearchTiming.h"
#include "bots/setup/IBotsSkinsSelector.h"
#include "bots/support/BotsBattle.h"
#include "platform/assets/Assets.h"
#include "platform/di/Container.h"

namespace bots_testing {

class RecordingSkinsSelector final : public brevok::Bots::IBotsSkinsSelector {
public:
    void SelectSkinsForBots(const std::vector<app::PlayerType>& owners) override { Asked.push_back(owners); }
    std::vector<std::vector<app::PlayerType>> Asked;
};

struct BotsSetupSeams {
    BotsSetupSeams() { Content.TryLoadShipped(platform::Assets::DefaultRoot()); }
    FakeLevelStageSource Levels;
    brevok::Bots::BotsContent Content;
    RecordingSkinsSelector Skins;
};

class BotsSetupBattle : public BotsSetupSeams, public battle_testing::FighterBattle {
public:
    // bind adds a test's own bindings (the leader abilities' seams) before the container starts.
    explicit BotsSetupBattle(brevok::Bots::BotSearchTiming timing = {},
                             const std::function<void(platform::di::Container&)>& bind = {})
        : FighterBattle(false, [this, timing, bind](platform::di::Container& container) {
              container.BindInstance<brevok::Bots::IBotsLevelStageSource>(Levels);
              container.BindInstance<brevok::Bots::IBotsSkinsSelector>(Skins);
              if (bind) {
                  bind(container);
              }
              brevok::Bots::BotsAssetInstaller(Content, timing).InstallBindings(container);
              brevok::Bots::BotsSetupInstaller().InstallBindings(container);
          }) {}

    // Buildings in a grid of columns, spacing apart; the battle starts.
    brevok::Gameplays::LevelInfo& PlayGrid(const std::vector<battle_testing::SceneBuilding>& buildings,
                                           int columns, float spacing) {
        using namespace brevok::Gameplays;
        LevelTemplate level;
        level.Name = "bots";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            const battle_testing::SceneBuilding& building = buildings[i];
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            entry.Settings.Name = "b" + std::to_string(i);
            entry.Settings.Position = {spacing * static_cast<float>(static_cast<int>(i) % columns),
                                       spacing * static_cast<float>(static_cast<int>(i) / columns)};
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

    [[nodiscard]] std::span<brevok::Gameplays::Building* const> Buildings() const {
        return Level->CurrentBuildings();
    }
};

}  // namespace bots_testing
