/*
 * Checks how a storage's saved copy is read, written and removed, using the real loader and saver
 * over one in-memory store. The saver's output is fed back to the loader, and damaged copies are
 * planted directly in the store. Whenever no usable copy exists, the loader is expected to return
 * the defaults passed to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/remote_configs/PrefsRemoteConfigsKeys.h"
#include "app/remote_configs/PrefsRemoteConfigsLoader.h"
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"
#include "support/DeepJson.h"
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
    // Loader and saver share the store, which is declared first so that it exists when they are
    // constructed.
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

// Three kinds of damage: text cut off in the middle, and nesting 100000 deep both at the root and
// inside a known field. Deep nesting matters because a parser that recurses once per level could
// exhaust the stack instead of reporting an error.
TEST_F(PrefsRemoteConfigsLoaderTest, DamagedCopyIsLoggedDroppedAndReplacedByTheDefaults) {
    const std::string copies[] = {
        "{\"_intElements\":[{\"_key\":\"level\",\"_value\":",
        testing_support::DeepJsonArray(100000),
        "{\"_intElements\":" + testing_support::DeepJsonObject(100000) + "}",
    };
    for (const std::string& copy : copies) {
        _store.SetString("rc_ui", copy);
        // A fresh recorder per copy, so that an error logged for an earlier copy cannot satisfy
        // the check for this one.
        LogRecorder log;

        const RemoteConfigsStorage loaded = _loader.Load("ui", Defaults());

        EXPECT_EQ(loaded, Defaults());
        EXPECT_FALSE(_store.HasKey("rc_ui"));
        // The message is cut to 40 characters because the nested copies are enormous.
        EXPECT_TRUE(
            log.ContainsPart(platform::LogLevel::Error, "PrefsRemoteConfigsLoader->Load: saved copy 'rc_ui'"))
            << copy.substr(0, 40);
    }
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
