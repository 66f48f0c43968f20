/*
 * Checks how a storage manager keeps one set of values per state and which set the getters read.
 * Sets go in through SetConfigs, while the state provider, shared with the manager by reference,
 * decides which one is current. The two change separately, so the tests also cover the moments
 * when they disagree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"

namespace Quenby::RemoteConfigs {
namespace {

class RemoteConfigStorageManagerTest : public ::testing::Test {
protected:
    static RemoteConfigsStorage Defaults() {
        RemoteConfigsStorage storage;
        storage.IntElements = {{"level", 5}};
        storage.StringElements = {{"name", "default"}};
        return storage;
    }

    RemoteConfigsStateProvider _states;
    RemoteConfigStorageManager _manager{"ui", Defaults(), _states};
};

TEST_F(RemoteConfigStorageManagerTest, HoldsTheDefaultSetFromConstruction) {
    RemoteConfigsStorage set;
    EXPECT_TRUE(_manager.TryGetConfigs(EStoragesState::Default, set));
    EXPECT_FALSE(_manager.TryGetConfigs(EStoragesState::Saved, set));
    EXPECT_EQ(RemoteConfigsExtensions::GetInt(_manager, "level", 0), 5);
}

// The defaults decide which keys exist and of what type. "extra" is unknown and the bool "level"
// has the wrong type, so both are dropped, while the missing "name" is filled in from the
// defaults.
TEST_F(RemoteConfigStorageManagerTest, StoredSetsKeepTheDefaultsShape) {
    RemoteConfigsStorage saved;
    saved.IntElements = {{"level", 8}, {"extra", 1}};
    saved.BoolElements = {{"level", true}};

    _manager.SetConfigs(EStoragesState::Saved, saved);

    const RemoteConfigsStorage* set = _manager.FindConfigs(EStoragesState::Saved);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(set->HasSameShape(Defaults()));
    EXPECT_EQ(set->GetInt("level", 0), 8);
    EXPECT_EQ(set->GetString("name", ""), "default");
}

TEST_F(RemoteConfigStorageManagerTest, UpdatedHandlerStillReadsThePreviousStateThroughTheGetters) {
    _states.SetCurrentState(EStoragesState::Saved, true);
    _manager.SetConfigs(EStoragesState::Saved, Defaults());
    int seenInHandler = 0;
    int seenNew = 0;
    // Subscribed after the Saved set is stored, so the handler runs for the Remote set alone.
    _manager.Updated.Subscribe([&](EStoragesState state) {
        seenInHandler = RemoteConfigsExtensions::GetInt(_manager, "level", 0);
        seenNew = _manager.FindConfigs(state)->GetInt("level", 0);
    });

    // The set is stored before the state moves, which is why the getter in the handler still gives
    // 5 while the new set already holds 12. Swapping these two lines would make Remote current
    // before it has a set.
    _manager.SetConfigs(EStoragesState::Remote, RemoteConfigTexts{{"level", "12"}});
    _states.SetCurrentState(EStoragesState::Remote, true);

    EXPECT_EQ(seenInHandler, 5);
    EXPECT_EQ(seenNew, 12);
    EXPECT_EQ(RemoteConfigsExtensions::GetInt(_manager, "level", 0), 12);
}

// Remote is current but was never stored. The getter falls back to the default set instead of the
// caller's fallback value.
TEST_F(RemoteConfigStorageManagerTest, CurrentStateWithoutASetReadsTheDefaults) {
    _states.SetCurrentState(EStoragesState::Remote, true);
    EXPECT_EQ(RemoteConfigsExtensions::GetString(_manager, "name"), "default");
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
