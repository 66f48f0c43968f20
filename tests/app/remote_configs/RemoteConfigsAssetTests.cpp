/*
 * Feeds JSON text and packed balance pages to the asset loader and checks the result, the error or
 * the warnings. Good content fills the asset, and content that breaks a rule is refused with a
 * message that says where the problem is. Unknown members lie in between: the load succeeds and a
 * warning is logged. Each check builds its recorder before loading, since it keeps only lines
 * logged during its life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/remote_configs/RemoteConfigsAsset.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"

namespace Quenby::RemoteConfigs {
namespace {

using platform::LogLevel;
using Pages = std::vector<std::pair<std::string, std::string>>;

// The text declares only "ui", so the second consumer comes from the page list. The page text is
// kept as given, still encoded.
TEST(RemoteConfigsAsset, ReadsStoragesProviderSettingsAndAddsBalancePages) {
    remote_configs_testing::LogRecorder log;
    RemoteConfigsAsset asset;

    ASSERT_TRUE(RemoteConfigsAsset::TryLoad(
        R"({"storages": [{"id": "ui", "default": {"_intElements": [{"_key": "ui_level", "_value": 3}]}}],
            "cloud_provider": {"max_fetch_wait_time_ms": 1500}})",
        "test.json", Pages{{"balance_a", "QUJD"}}, asset));

    ASSERT_EQ(asset.Consumers.size(), 2u);
    EXPECT_EQ(asset.Consumers[1].Id, "balance") << "created for the packed pages";
    EXPECT_EQ(asset.Consumers[1].Default.GetString("balance_a", ""), "QUJD");
    EXPECT_EQ(asset.CloudProvider.MaxFetchWaitTime, 1500);
    // The text sets only the wait time, so the cache time keeps its default of 12.
    EXPECT_EQ(asset.CloudProvider.CacheExpiredTime, 12);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// One refused input: the JSON text, the pages passed beside it, and a part of the error that must
// be logged.
struct BadContentCase {
    const char* name;
    const char* text;
    Pages pages;
    const char* error;
};

// Keys must be unique across all storages and kinds: "k" as a bool in "ui" collides with "k" as an
// int in "meta". Pages obey the same rule, even when the declared default is an empty text.
TEST(RemoteConfigsAsset, RefusesContentThatWouldBreakFetchesOrReads) {
    const BadContentCase cases[] = {
        {"not json", "{", {}, "no \"storages\" array"},
        {"storage id twice",
         R"({"storages": [{"id": "ui", "default": {}}, {"id": "ui", "default": {}}]})",
         {},
         "storage id 'ui' declared twice"},
        {"key in two storages",
         R"({"storages": [{"id": "ui", "default": {"_boolElements": [{"_key": "k", "_value": true}]}},
                          {"id": "meta", "default": {"_intElements": [{"_key": "k", "_value": 1}]}}]})",
         {},
         "key 'k' (storage 'meta') is declared more than once"},
        {"page key already declared",
         R"({"storages": [{"id": "balance", "default": {"_stringElements": [{"_key": "balance_a", "_value": ""}]}}]})",
         {{"balance_a", "QUJD"}},
         "key 'balance_a' (storage 'balance') is declared more than once"},
        {"ill-typed default",
         R"({"storages": [{"id": "ui", "default": {"_intElements": [{"_key": "k", "_value": "1"}]}}]})",
         {},
         "storage 'ui': _intElements"},
        {"no id", R"({"storages": [{"default": {}}]})", {}, "storage 0 has no text \"id\""},
    };
    for (const BadContentCase& c : cases) {
        // A new recorder per case, so an error logged by an earlier case can't satisfy this one.
        remote_configs_testing::LogRecorder log;
        RemoteConfigsAsset asset;
        // A marker that differs from the default. If a failed load wrote to the asset, 7 would be
        // lost.
        asset.CloudProvider.MaxFetchWaitTime = 7;

        EXPECT_FALSE(RemoteConfigsAsset::TryLoad(c.text, "bad.json", c.pages, asset)) << c.name;

        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(asset.CloudProvider.MaxFetchWaitTime, 7) << c.name << ": out is unchanged";
    }
}

// The warning names the place: a member at the top level is reported by file alone, one inside a
// storage also by the storage id.
TEST(RemoteConfigsAsset, UnknownMembersAreSkippedWithAWarning) {
    remote_configs_testing::LogRecorder log;
    RemoteConfigsAsset asset;

    EXPECT_TRUE(RemoteConfigsAsset::TryLoad(
        R"({"storages": [{"id": "ui", "default": {}, "note": 1}], "extra": 2})", "test.json", {}, asset));

    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "test.json: unknown key 'extra' skipped"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "test.json: storage 'ui': unknown key 'note' skipped"));
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
