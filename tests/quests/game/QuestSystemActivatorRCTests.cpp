/*
 * Checks that quest collections open once the player's level reaches a threshold held in remote
 * configs. The threshold goes into a storage read through the quests config, which is bound into
 * the rig together with a fake level source. Each test starts the rig at some level, then may
 * change the level or store new configs, and looks at which collections are active.
 */
#include <gtest/gtest.h>

#include "app/remote_configs/EStoragesState.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "quests/game/remote/QuestSystemActivatorRC.h"
#include "quests/game/remote/QuestsRemoteConfig.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/ILevelProvider.h"
#include "quests/library/systems/QuestSystemsController.h"

namespace {

using Quenby::RemoteConfigs::RemoteConfigsStorage;
namespace Remote = brevok::Quests::Remote;

// Set stores the level before raising the event, so a listener that reads AbsoluteLevelNum sees
// the new value.
class FakeLevels final : public Dravik::Quests::QuestSystemActivator::ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    void Set(int value) {
        level = value;
        LevelNumChanged.Invoke(value);
    }
    int level = 1;
};

RemoteConfigsStorage Threshold(int level) {
    RemoteConfigsStorage storage;
    storage.IntElements = {{"quests_start_show_from_level", level}};
    return storage;
}

class QuestSystemActivatorRCTest : public ::testing::Test {
protected:
    // Writes the level field directly, so no change event is raised and the activator has to read
    // the level for itself.
    void Start(int level) {
        _levels.level = level;
        _rig.Container().BindInstance<Dravik::Quests::QuestSystemActivator::ILevelProvider>(_levels);
        _rig.Container().BindInstance<Remote::QuestsRemoteConfig>(_config);
        _rig.Container().BindInterfacesAndSelfTo<Remote::QuestSystemActivatorRC>().AsSingle().NonLazy();
        _rig.Start();
    }
    bool IsActive(const char* id) { return _rig.Systems().IsActive(id); }

    // Declaration order matters: the storage is built from the state provider and the config from
    // the storage. The rig comes last, so it is destroyed first, while the instances bound into it
    // still exist.
    FakeLevels _levels;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    Quenby::RemoteConfigs::RemoteConfigStorageManager _storage{"quests", Threshold(5), _states};
    Remote::QuestsRemoteConfig _config{_storage};
    quests_tests::QuestsLibraryRig _rig{
        {quests_tests::DailyCollection("daily", {quests_tests::Quest("a", {})}),
         quests_tests::WeeklyCollection("weekly", {quests_tests::Quest("b", {})}, 1)}};
};

// The threshold is 5 and is inclusive: level 4 opens nothing and 5 opens both. Falling back to 3
// leaves them open.
TEST_F(QuestSystemActivatorRCTest, OpensEveryCollectionAtTheRemoteLevelAndClosesNoneBelowIt) {
    Start(4);
    EXPECT_FALSE(IsActive("daily"));
    EXPECT_FALSE(IsActive("weekly"));

    _levels.Set(5);
    EXPECT_TRUE(IsActive("daily"));
    EXPECT_TRUE(IsActive("weekly"));

    _levels.Set(3);
    EXPECT_TRUE(IsActive("daily"));
    EXPECT_TRUE(IsActive("weekly"));
}

TEST_F(QuestSystemActivatorRCTest, AStartAtOrAboveTheLevelOpensThemAtOnce) {
    Start(7);
    EXPECT_TRUE(IsActive("daily"));
    EXPECT_TRUE(IsActive("weekly"));
}

// The level stays at 2 while the threshold drops from 5 to 2, so the stored configs alone must
// trigger the opening, without a level event or a frame.
TEST_F(QuestSystemActivatorRCTest, RemoteValuesStoredAfterStartAreHandledAtOnce) {
    Start(2);
    ASSERT_FALSE(IsActive("daily"));

    _storage.SetConfigs(Quenby::RemoteConfigs::EStoragesState::Default, Threshold(2));

    EXPECT_TRUE(IsActive("daily"));
    EXPECT_TRUE(IsActive("weekly"));
}

}  // namespace
