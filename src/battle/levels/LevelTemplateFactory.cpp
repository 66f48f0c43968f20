/*
 * Turns a level template into a level with its stages, buildings, spawn points and shared battle
 * state. LoadAsync fetches and parses the JSON asset, then passes the result to Instantiate, which
 * also takes a template read elsewhere. Instantiate makes the battle state first, because each
 * building is given a pointer to it, then builds stage after stage and sizes the stats from the
 * finished buildings. Stages and state finally move together into the LevelInfo.
 */
#include "battle/levels/LevelTemplateFactory.h"

#include <algorithm>

#include "app/assets/AsyncAssetsLoader.h"
#include "battle/buildings/Building.h"
#include "battle/buildings/IBuildingViewsFactory.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/stats/StatsController.h"
#include "battle/data/BattleState.h"
#include "battle/data/BattleStepEvents.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// The battle's stats are sized for every building of the level and, as the fighters in play at once,
// for as many as the buildings' population limits hold units (a fighter carries one or more).
void ReserveStats(StatsController& stats, const std::vector<std::unique_ptr<Stage>>& stages) {
    std::size_t buildings = 0;
    std::size_t units = 0;
    for (const std::unique_ptr<Stage>& stage : stages) {
        for (const Building* building : stage->Buildings()) {
            ++buildings;
            // A negative limit would wrap to a huge size in the cast, so it counts as zero: limits
            // 30, 20 and -1 reserve 50 units.
            units +=
                static_cast<std::size_t>(std::max(0, building->GetPopulation().CurrentPopulationLimit()));
        }
    }
    stats.ReserveForBattle(buildings, units);
}

// Multiplied by the building count of all stages, so 24 buildings ask for 1536 records; the
// default capacity stays the lower bound.
constexpr std::size_t RecordsPerBuilding = 64;

}  // namespace

LevelTemplateFactory::LevelTemplateFactory(platform::Assets& assets, StatsController& stats,
                                           BuildingsEventsBus& buildingsEvents, BattleClock& clock,
                                           BattleRandom& random, IUpgradesController* upgrades,
                                           BattleStepEvents* stepEvents, IBuildingViewsFactory* views)
    : _assets(assets),
      _statsController(stats),
      _buildingsEvents(buildingsEvents),
      _clock(clock),
      _random(random),
      _upgradesController(upgrades),
      _stepEvents(stepEvents),
      _views(views) {}

void LevelTemplateFactory::LoadAsync(std::string key,
                                     std::function<void(std::unique_ptr<LevelInfo>)> callback) {
    // The lambda keeps this, so the factory must outlive a pending load. Each path through it
    // calls back exactly once, with null on failure.
    app::AsyncAssetsLoader::LoadAssetAsync(
        _assets, std::move(key),
        [this, callback = std::move(callback)](bool, const std::string& loadedKey,
                                               app::AsyncAssetsLoader::Asset asset) {
            if (!asset) {
                platform::Log::Error("LevelTemplateFactory", "LoadAsync",
                                     "no level template \"" + loadedKey + "\"");
                callback(nullptr);
                return;
            }
            LevelTemplate level;
            const bool loaded = LevelTemplate::Load(asset->Json(), loadedKey, level);
            // The template has been read into level by now, so the asset can go before the
            // buildings are made; its JSON must not be touched below.
            app::AsyncAssetsLoader::UnloadAsset(_assets, &asset);
            callback(loaded ? Instantiate(level) : nullptr);
        });
}

std::unique_ptr<LevelInfo> LevelTemplateFactory::Instantiate(const LevelTemplate& level) {
    std::size_t buildingsCount = 0;
    for (const LevelTemplate::StageEntry& stageEntry : level.Stages) {
        buildingsCount += stageEntry.Buildings.size();
    }
    // Sized for the buildings of all stages together. The buildings get the raw pointer, which
    // stays valid when the unique_ptr is moved into the LevelInfo later.
    auto state = std::make_unique<BattleState>(buildingsCount);
    if (_stepEvents) {
        // A frame's records grow with the buildings (looks, markers, the bursts of their fighters).
        _stepEvents->Reserve(
            std::max(BattleStepEvents::DefaultCapacity, buildingsCount * RecordsPerBuilding));
    }
    std::vector<std::unique_ptr<Stage>> stages;
    for (const LevelTemplate::StageEntry& stageEntry : level.Stages) {
        std::vector<std::unique_ptr<Building>> buildings;
        std::vector<SpawnPoint> spawns;
        Building* tutorialBuilding = nullptr;
        for (const LevelTemplate::BuildingEntry& entry : stageEntry.Buildings) {
            auto building = std::make_unique<Building>(entry.Settings, _statsController, _buildingsEvents,
                                                       _clock, _upgradesController, _stepEvents, state.get());
            // Started before the views factory sees it, so views are created for a building that
            // is already running.
            building->Start();
            if (_views) {
                _views->CreateViews(*building);
            }
            if (entry.Spawn) {
                spawns.emplace_back(*entry.Spawn, *building);
            }
            // Stays null when the stage names no tutorial building or no name matches.
            if (!stageEntry.TutorialBuilding.empty() && entry.Settings.Name == stageEntry.TutorialBuilding) {
                tutorialBuilding = building.get();
            }
            // Has to come last, since building is null after the move. The Building itself does
            // not move, so the pointers and references taken above still refer to it.
            buildings.push_back(std::move(building));
        }
        stages.push_back(std::make_unique<Stage>(stageEntry.Camera, stageEntry.HasCustomTutorial,
                                                 std::move(buildings), std::move(spawns), tutorialBuilding));
        if (stageEntry.Tutorial) {
            stages.back()->SetTutorial(*stageEntry.Tutorial);
        }
        stages.back()->SetSpeedZones(stageEntry.SpeedZones);
    }
    // Reads the limits from the built buildings, and must run before stages is moved away in the
    // next statement.
    ReserveStats(_statsController, stages);
    auto info = std::make_unique<LevelInfo>(level.Name, level.Camera, std::move(stages), _statsController,
                                            _random, std::move(state));
    info->SetHandHintDelay(level.HandHintDelay);
    return info;
}

}  // namespace brevok::Gameplays
