// The model of daily operations over an in-memory store, a settable clock, a small level catalogue
// and a config built in code: each test changes the config and the clock, then asks the services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/rewards/BaseRewardData.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/config/DailyOperationsRemoteConfig.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/data/DailyOperationsPrefsProvider.h"
#include "daily/operations/data/DailyOperationsRuntimeDataSaveLoadProvider.h"
#include "daily/operations/generation/DailyOperationsGeneratorController.h"
#include "daily/operations/generation/DailyOperationsLevelResolver.h"
#include "daily/operations/generation/DailyOperationsPlayerSkinsSnapshotFactory.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/roll/DailyOperationsModifierRollService.h"
#include "platform/store/InMemorySettingsStore.h"

namespace daily_operations_testing {

namespace Configs = brevok::App::DailyOperations::Configs;
namespace Data = brevok::App::DailyOperations::Data;
using brevok::Gameplays::ECombatObjectiveType;
using brevok::Gameplays::BattleModifiers::EBattleModifierType;

// The time stands still until a test assigns now. The rig passes this one object to the roll,
// progress and query services, so a single assignment moves the clock for all three.
class ManualDateTimeProvider final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    app::DateTime now = app::DateTime::FromParts(2025, 3, 7, 10, 0, 0);
};

class FakeRemoteConfig final : public Configs::DailyOperationsRemoteConfig {
public:
    // The base gets a null pointer because the flag below is answered from this class's own fields
    // and never passed on to the base.
    FakeRemoteConfig() : DailyOperationsRemoteConfig(nullptr) {}
    // With hasValue false the caller's default comes back, which plays a remote that has no
    // answer. With hasValue true and value false the result is false even when the default is
    // true, so a test can tell the two situations apart.
    [[nodiscard]] bool IsEnabled(bool defaultValue) const override {
        // Counts every call, also those answered with the default. The counter is mutable because
        // the method is const.
        ++reads;
        return hasValue ? value : defaultValue;
    }
    bool hasValue = false;
    bool value = false;
    mutable int reads = 0;
};

class FakeSnapshotFactory final
    : public brevok::App::DailyOperations::IDailyOperationsPlayerSkinsSnapshotFactory {
public:
    [[nodiscard]] std::vector<Data::DailyOperationSkinLevelData> Create() override {
        using Quenby::SkinSystem::SkinType;
        // The three levels differ (3, 4, 5), so a level stored under the wrong skin type shows up
        // in a comparison.
        return {{SkinType::Building, 3}, {SkinType::Fighter, 4}, {SkinType::Leader, 5}};
    }
};

// A level with stages linear stages and looped looped stages.
inline brevok::Gameplays::LevelConfig MakeLevel(const std::string& id, int linear, int looped = 0) {
    // The stages are default-constructed and only their number varies: MakeLevel("level_c", 1, 2)
    // gives one linear stage and two looped ones. Counts must not be negative, since the cast to
    // size_t would turn -1 into a huge size.
    return brevok::Gameplays::LevelConfig(
        id, "levels/test/" + id,
        std::vector<brevok::Gameplays::LevelStageConfig>(static_cast<std::size_t>(linear)),
        std::vector<brevok::Gameplays::LevelStageConfig>(static_cast<std::size_t>(looped)));
}

inline project::Rewards::RewardsCollectionData SoftRewards(int amount) {
    return project::Rewards::RewardsCollectionData(
        {std::make_shared<project::Rewards::IdAmountRewardData<project::Rewards::ERewardType::CURRENCY>>(
            "Soft", amount)});
}

// The default reward ids are the two keys that the rig puts into its win rewards config. A test
// that passes another id has to add a reward under that id if it expects one to be found.
inline Configs::MissionData Mission(int number, ECombatObjectiveType objective, std::string winId = "win",
                                    std::string replayId = "replay") {
    Configs::MissionData mission;
    mission.MissionNumber = number;
    mission.ObjectiveType = objective;
    mission.Bots.MaxCount = 2;
    mission.WinRewardsId = std::move(winId);
    mission.ReplayRewardsId = std::move(replayId);
    return mission;
}

// Members are built in declaration order and each service takes the objects above it, so a member
// must stay below everything it is given. The constructor body runs last: the services are created
// while the config is still without these balances, which are filled in before the test body
// starts.
struct DailyOperationsRig {
    DailyOperationsRig() {
        config.SetBalance(10, false);
        // These ids have to match the ids in the levels member, because the resolver is given both
        // this config and that container.
        config.LevelsConfig().SetBalance(
            {{"level_a", 1, "any"}, {"level_b", 1, "any"}, {"level_c", 2, "any"}});
        config.ModifiersConfig().SetBalance({{EBattleModifierType::CARNAGE, true},
                                             {EBattleModifierType::FOG_OF_WAR, true},
                                             {EBattleModifierType::BOMBS, true}});
        // Mission numbers start again at 1 in each entry, so a number alone does not identify a
        // mission. The four objectives all differ, which lets a test tell from the objective which
        // entry a mission came from.
        config.OperationsConfig().SetBalance(
            {{1, {Mission(1, ECombatObjectiveType::SKIRMISH), Mission(2, ECombatObjectiveType::DOMINATION)}},
             {2, {Mission(1, ECombatObjectiveType::GOLD_RUSH), Mission(2, ECombatObjectiveType::CAPITAL)}}});
        // The amounts differ (100 and 10), so a test can see from the amount alone whether the win
        // or the replay reward was picked.
        config.WinRewardsConfig().SetBalance({{"win", SoftRewards(100)}, {"replay", SoftRewards(10)}});
    }

    // The player stands on campaign level 12 before anything reads the store.
    static platform::InMemorySettingsStore& AtLevel12(platform::InMemorySettingsStore& store) {
        // Returning the same store lets this write happen inside the initialiser of gameplayData.
        // In the constructor body it would come only after that controller had been built.
        store.SetInt("absolute-level-num", 12);
        return store;
    }

    Configs::DailyOperationsConfig config;
    platform::InMemorySettingsStore store;
    ManualDateTimeProvider clock;
    FakeRemoteConfig remote;
    brevok::Gameplays::GameplayDataController gameplayData{AtLevel12(store)};
    brevok::Gameplays::LevelsContainer levels{std::vector<brevok::Gameplays::LevelConfig>{
        MakeLevel("level_a", 1), MakeLevel("level_b", 2), MakeLevel("level_c", 1, 2)}};
    // From here on the services share state: the generator, progress and query services all work
    // on the one runtimeData, and the query service is given the same generator and progress
    // objects that a test can call directly.
    Configs::DailyOperationsConfigProvider configProvider{config, remote, gameplayData};
    Data::DailyOperationsPrefsProvider prefs{store};
    Data::DailyOperationsRuntimeDataSaveLoadProvider saveLoad{prefs};
    Data::DailyOperationsCurrentRuntimeDataController runtimeData{saveLoad};
    brevok::App::DailyOperations::DailyOperationsLevelResolver resolver{config, levels};
    FakeSnapshotFactory snapshots;
    brevok::App::DailyOperations::DailyOperationsModifierRollService roll{config, clock};
    brevok::App::DailyOperations::DailyOperationsGeneratorController generator{
        config, gameplayData, resolver, snapshots, roll, runtimeData};
    brevok::App::DailyOperations::DailyOperationsProgressService progress{generator, runtimeData, clock};
    brevok::App::DailyOperations::DailyOperationsStateQueryService queries{
        config, configProvider, generator, progress, runtimeData, clock};

    // The saved record as JSON.
    [[nodiscard]] nlohmann::json Saved() const {
        // Reads the text in the store and not the controller's memory, so it shows what was really
        // written. parse throws on text that is not valid JSON, an empty string included, so call
        // this once a record has been saved.
        return nlohmann::json::parse(store.GetString(Data::DailyOperationsPrefsProvider::PrefsKeys::runtime));
    }
};

}  // namespace daily_operations_testing
