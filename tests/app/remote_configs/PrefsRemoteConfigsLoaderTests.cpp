#include <gtest/gtest.h>

#include "app/remote_configs/PrefsRemoteConfigsKeys.h"
#include "app/remote_configs/PrefsRemoteConfigsLoader.h"
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "support/InMemorySettingsStore.h"

namespace Quenby::RemoteConfigs {
namespace {

using remote_configs_testing::LogRecorder;
using testing_support::InMemorySettingsStore;

class PrefsRemoteConfigsLoaderTest : public ::testing::Test {
protected:
    static RemoteConfigsStorage Defaults() {
        RemoteConfigsStorage storage;
        storage.IntElements = {{"level", 5}};
        return storage;
    }

    InMemorySettingsStore _store;
    PrefsRemoteConfigsLoader _loader{_store};
    PrefsRemoteConfigsSaver _saver{_store};
};

TEST_F(PrefsRemoteConfigsLoaderTest, KeyIsRcFollowedByTheStorageId) {
    EXPECT_EQ(PrefsRemoteConfigsKeys::GetKey("ab_test"), "rc_ab_test");
}

TEST_F(PrefsRemoteConfigsLoaderTest, NoCopyGivesTheDefaults) {
    EXPECT_EQ(_loader.Load("ui", Defaults()), Defaults());
}

TEST_F(PrefsRemoteConfigsLoaderTest, SavedCopyIsReadBackAndClearRemovesIt) {
    RemoteConfigsStorage saved = Defaults();
    saved.IntElements[0].SetValue(9);

    _saver.Save("ui", saved);
    EXPECT_EQ(_loader.Load("ui", Defaults()).GetInt("level", 0), 9);

    _saver.Clear("ui");
    EXPECT_FALSE(_store.HasKey("rc_ui"));
    EXPECT_EQ(_loader.Load("ui", Defaults()), Defaults());
}

TEST_F(PrefsRemoteConfigsLoaderTest, DamagedCopyIsLoggedDroppedAndReplacedByTheDefaults) {
    _store.SetString("rc_ui", "{\"_intElements\":[{\"_key\":\"level\",\"_value\":");
    LogRecorder log;

    const RemoteConfigsStorage loaded = _loader.Load("ui", Defaults());

    EXPECT_EQ(loaded, Defaults());
    EXPECT_FALSE(_store.HasKey("rc_ui"));
    EXPECT_TRUE(
        log.ContainsPart(platform::LogLevel::Error, "PrefsRemoteConfigsLoader->Load: saved copy 'rc_ui'"));
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
