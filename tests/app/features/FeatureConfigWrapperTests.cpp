/*
 * Checks a gate that tells whether a feature is on and from which level, choosing between local
 * and remote values. Remote answers pass from the storage through a per-feature reader into the
 * gate, so a fetch changes its answers without rebuilding it. The local record wins when it asks
 * to ignore remote values or when the storage does not declare the key. The last test covers that
 * record's own loading and saving.
 */
#include <gtest/gtest.h>

#include "app/features/FeatureConfigWrapper.h"
#include "app/features/FeatureRemoteConfig.h"
#include "app/features/FeatureRemoteConfigData.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"

namespace Quenby::RemoteConfigs {
namespace {

class FeatureConfigWrapperTest : public ::testing::Test {
protected:
    static RemoteConfigsStorage Defaults() {
        RemoteConfigsStorage storage;
        storage.BoolElements = {{"meta_daily_spins_enabled", true}};
        storage.IntElements = {{"meta_daily_spins_activate_from_level", 5}};
        return storage;
    }

    void Fetch(const RemoteConfigTexts& texts) {
        // The texts go in before the state moves, so they are in place once Remote becomes
        // current.
        _storage.SetConfigs(EStoragesState::Remote, texts);
        _states.SetCurrentState(EStoragesState::Remote, true);
    }

    // Members are built in declaration order, and _storage, _remote and _gate take earlier ones,
    // so this order must stay.
    RemoteConfigsStateProvider _states;
    RemoteConfigStorageManager _storage{"meta", Defaults(), _states};
    FeatureRemoteConfig _remote{_storage, "meta_daily_spins_enabled", "meta_daily_spins_activate_from_level"};
    // Off and level 3 differ from the defaults' on and level 5, so a result shows which source
    // answered.
    FeatureRemoteConfigData _local{false, false, 3};
    FeatureConfigWrapper _gate{_local, _remote};
};

struct LevelCase {
    int level;
    bool available;
    bool opening;
};

TEST_F(FeatureConfigWrapperTest, ActivateFromLevelFiveIsClosedAtFourAndOpenFromFive) {
    // Opening is an exact match on the level: 6 is available but no longer opening.
    const LevelCase cases[] = {{1, false, false}, {4, false, false}, {5, true, true}, {6, true, false}};
    for (const LevelCase& c : cases) {
        EXPECT_EQ(_gate.IsAvailable(c.level), c.available) << c.level;
        EXPECT_EQ(_gate.IsOpeningLevel(c.level), c.opening) << c.level;
    }
}

TEST_F(FeatureConfigWrapperTest, RemoteValuesOverrideTheLocalOnesAsSoonAsTheStateMoves) {
    Fetch({{"meta_daily_spins_enabled", "False"}, {"meta_daily_spins_activate_from_level", "2"}});

    EXPECT_FALSE(_gate.IsEnabled());
    EXPECT_EQ(_gate.ActivateFromLevel(), 2);
    // Level 10 is past 2, but the disabled flag outweighs the level.
    EXPECT_FALSE(_gate.IsAvailable(10));
}

TEST_F(FeatureConfigWrapperTest, IgnoreRemoteConfigUsesTheLocalValuesEvenWhenRemoteOnesDiffer) {
    // Set after the gate was built, so the gate has to read the record live rather than keep a
    // copy.
    _local.IgnoreRemoteConfig = true;
    Fetch({{"meta_daily_spins_enabled", "True"}, {"meta_daily_spins_activate_from_level", "1"}});

    EXPECT_FALSE(_gate.IsEnabled());
    EXPECT_EQ(_gate.ActivateFromLevel(), 3);
}

TEST_F(FeatureConfigWrapperTest, KeysTheStorageDoesNotDeclareFallBackToTheLocalValues) {
    FeatureRemoteConfig undeclared{_storage, "meta_unknown_enabled", ""};
    FeatureConfigWrapper gate{_local, undeclared};
    Fetch({{"meta_unknown_enabled", "True"}});

    EXPECT_FALSE(gate.IsEnabled());
    EXPECT_EQ(gate.ActivateFromLevel(), 3) << "no level key: the local value";
}

TEST(FeatureRemoteConfigData, LoadsItsRecordAndSkipsBadMembersWithAWarning) {
    remote_configs_testing::LogRecorder log;
    FeatureRemoteConfigData data;

    data.Load(nlohmann::ordered_json::parse(
                  R"({"ignore_remote_config": true, "is_enabled": 1, "activate_from_level": 7, "extra": 0})"),
              "lucky_wheel.json");

    EXPECT_TRUE(data.IgnoreRemoteConfig);
    EXPECT_TRUE(data.IsEnabled) << "an ill-typed member keeps its default";
    EXPECT_EQ(data.ActivateFromLevel, 7);
    // One for is_enabled, a number where a boolean belongs, and one for the unknown member extra.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
    FeatureRemoteConfigData copy;
    copy.Load(data.Save(), "copy");
    EXPECT_EQ(copy.ActivateFromLevel, 7);
    EXPECT_TRUE(copy.IgnoreRemoteConfig);
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
