/*
 * Checks the container of typed key-value elements behind remote configs: reads by kind, overlays
 * from another storage or from raw texts, export to a map, and cloning. The declared elements act
 * as a schema, so an overlay changes values but adds no keys. Most tests start from one sample
 * with an element of each kind and, on purpose, a repeated bool key.
 */
#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigsStorage.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"

namespace Quenby::RemoteConfigs {
namespace {

using remote_configs_testing::LogRecorder;

// "flag" is declared twice with different values, so a read shows which element was used: true is
// the first, false the second.
RemoteConfigsStorage Sample() {
    RemoteConfigsStorage storage;
    storage.BoolElements = {{"flag", true}, {"flag", false}};
    storage.IntElements = {{"level", 5}};
    storage.FloatElements = {{"delay", 1.5f}};
    storage.StringElements = {{"name", "a"}};
    return storage;
}

TEST(RemoteConfigsStorage, GettersTakeTheFirstElementOfTheAskedKindOnly) {
    const RemoteConfigsStorage storage = Sample();

    EXPECT_TRUE(storage.GetBool("flag", false));
    EXPECT_EQ(storage.GetInt("level", 0), 5);
    // "level" is stored as int 5, yet GetFloat returns the fallback 7.0. A lookup searches one
    // kind only and never converts.
    EXPECT_FLOAT_EQ(storage.GetFloat("level", 7.0f), 7.0f) << "an int key is not a float";
    EXPECT_EQ(storage.GetInt("flag", 3), 3);
    EXPECT_EQ(storage.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(storage.GetString("Name", "x"), "x") << "keys are case-sensitive";
    EXPECT_TRUE(storage.HasFloat("delay"));
    EXPECT_FALSE(storage.HasString("delay"));
}

TEST(RemoteConfigsStorage, OverlayByKeyWritesOnlyTheFirstDeclaredElementAndDropsUnknownKeys) {
    RemoteConfigsStorage storage = Sample();
    RemoteConfigsStorage given;
    given.BoolElements = {{"flag", false}};
    // "level" is declared and goes from 5 to 9. "unknown" is not, so it is dropped and the int
    // list stays at one element.
    given.IntElements = {{"level", 9}, {"unknown", 1}};

    storage.SetValues(given);

    EXPECT_FALSE(storage.BoolElements[0].Value());
    EXPECT_FALSE(storage.BoolElements[1].Value()) << "second declaration keeps its own value";
    EXPECT_EQ(storage.GetInt("level", 0), 9);
    EXPECT_FALSE(storage.HasInt("unknown"));
    EXPECT_EQ(storage.IntElements.size(), 1u);
}

// Each text is parsed by the kind of the declared element. "1" is not a bool, "0.5" is not an int,
// and "1,5" is not a float because of the comma. Each bad text keeps its default, and the good
// "name" is still applied.
TEST(RemoteConfigsStorage, TextOverlayParsesByKindAndKeepsDefaultsOnBadTexts) {
    RemoteConfigsStorage storage = Sample();
    // Created before the overlay, as the recorder misses lines logged earlier.
    LogRecorder log;

    storage.SetValues(
        RemoteConfigTexts{{"flag", "1"}, {"level", "0.5"}, {"delay", "1,5"}, {"name", "b"}, {"x", "2"}});

    EXPECT_TRUE(storage.GetBool("flag", false));
    EXPECT_EQ(storage.GetInt("level", 0), 5);
    EXPECT_FLOAT_EQ(storage.GetFloat("delay", 0.0f), 1.5f);
    EXPECT_EQ(storage.GetString("name", ""), "b");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "RemoteConfigValueParser->TryParse: Parsing 1 to bool failed"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "RemoteConfigsStorage->SetValues: Failed to set flag. Incorrect value 1"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "RemoteConfigValueParser->TryParse: Parsing 0.5 to int failed"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "RemoteConfigsStorage->SetValues: Failed to set level. Incorrect value 0.5"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                             "RemoteConfigsStorage->SetValues: Failed to set delay. Incorrect value 1,5"));
    // The warning pairs come parse first, then the set.
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "RemoteConfigValueParser->TryParse: Parsing 1 to bool failed");
    EXPECT_EQ(log.Lines()[1].text, "RemoteConfigsStorage->SetValues: Failed to set flag. Incorrect value 1");
}

TEST(RemoteConfigsStorage, GetValuesListsKindsInOrderAndRefusesARepeatedKey) {
    RemoteConfigsStorage storage = Sample();
    // Removes the second "flag", since a repeated key would make the export fail.
    storage.BoolElements.pop_back();
    RemoteConfigValues values;

    ASSERT_TRUE(storage.TryGetValues(values));
    // One entry for each kind, as the sample now holds four distinct keys.
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(std::get<int>(values.at("level")), 5);
    EXPECT_EQ(std::get<std::string>(values.at("name")), "a");

    std::string duplicate;
    // The map still holds the four entries of the first call. The export adds to what is there
    // without clearing it, so "flag", the first key of the first kind, already collides. Callers
    // therefore need an empty map.
    EXPECT_FALSE(storage.TryGetValues(values, &duplicate));
    EXPECT_EQ(duplicate, "flag");
}

TEST(RemoteConfigsStorage, CloneIsIndependent) {
    const RemoteConfigsStorage storage = Sample();
    RemoteConfigsStorage clone = storage.Clone();

    clone.IntElements[0].SetValue(1);

    EXPECT_EQ(storage.GetInt("level", 0), 5);
    // The int values now differ (1 and 5), so having the same shape depends on the declared keys
    // and not on their values.
    EXPECT_TRUE(clone.HasSameShape(storage));
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
