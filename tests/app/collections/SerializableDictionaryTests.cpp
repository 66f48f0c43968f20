/*
 * Round-trips SerializableDictionary through JSON, where it is stored as two parallel lists, _keys
 * and _values, matched by index. The tests also feed it hand-written JSON with uneven lists or
 * repeated keys and check which pairs survive and what gets logged. The fixture's log capture
 * supplies the errors for those checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/collections/SerializableDictionary.h"
#include "app/support/LogCapture.h"

namespace app {
namespace {

class SerializableDictionaryTest : public ::testing::Test {
protected:
    tests::LogCapture _log;
};

TEST_F(SerializableDictionaryTest, WrittenAndReadBackHoldsTheSamePairs) {
    SerializableDictionary<std::string, int> written;
    written["soft"] = 10;
    written["hard"] = 2;

    nlohmann::json json = written;
    auto read = json.get<SerializableDictionary<std::string, int>>();

    EXPECT_EQ(json["_keys"].size(), 2u);
    EXPECT_EQ(json["_values"].size(), 2u);
    using Map = std::unordered_map<std::string, int>;
    // Comparing both as plain unordered_map ignores iteration order, which may differ between the
    // two dictionaries.
    EXPECT_EQ(static_cast<const Map&>(read), static_cast<const Map&>(written));
    EXPECT_TRUE(_log.Errors().empty());
}

// Pairs are formed up to the shorter list: a gets 1, b gets 2, and c is dropped because it has no
// value. The mismatch is reported once and reading still succeeds.
TEST_F(SerializableDictionaryTest, ListsOfDifferentLengthsKeepTheMatchedPairsAndLog) {
    auto json = nlohmann::json::parse(R"({"_keys":["a","b","c"],"_values":[1,2]})");

    auto read = json.get<SerializableDictionary<std::string, int>>();

    EXPECT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("b"), 2);
    auto errors = _log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "SerializableDictionary->OnAfterDeserialize: there are 3 _keys and 2 _values after "
              "deserialization. Make sure that both key and value types are "
              "serializable.");
}

// The second "a" with the value 2 is discarded, not written over the first, and the loss is logged
// as one error.
TEST_F(SerializableDictionaryTest, RepeatedKeyKeepsTheFirstPair) {
    auto json = nlohmann::json::parse(R"({"_keys":["a","a"],"_values":[1,2]})");

    auto read = json.get<SerializableDictionary<std::string, int>>();

    EXPECT_EQ(read.at("a"), 1);
    EXPECT_EQ(_log.Errors().size(), 1u);
}

TEST_F(SerializableDictionaryTest, ReadingReplacesEarlierEntries) {
    SerializableDictionary<std::string, int> dictionary;
    dictionary["old"] = 1;

    // get_to reads into the existing object, so the old entry must be cleared rather than merged
    // with the new one.
    nlohmann::json::parse(R"({"_keys":["new"],"_values":[5]})").get_to(dictionary);

    EXPECT_EQ(dictionary.size(), 1u);
    EXPECT_EQ(dictionary.at("new"), 5);
}

}  // namespace
}  // namespace app
