/*
 * Checks the JSON form in which a storage is written and read back. Writing is compared with an
 * exact text, so member names, order and spacing are all fixed. Reading is strict about types and
 * all-or-nothing: a damaged record gives false, an error text and an untouched target.
 */
#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "support/DeepJson.h"

namespace Quenby::RemoteConfigs {
namespace {

TEST(RemoteConfigsStorageJson, WritesTheRecordMembersInOrderWithoutIndentation) {
    RemoteConfigsStorage storage;
    storage.BoolElements = {{"on", true}};
    storage.IntElements = {{"level", -3}};
    // Must be written as 0.1. Widened to double first, the float would print as
    // 0.10000000149011612.
    storage.FloatElements = {{"delay", 0.1f}};
    storage.StringElements = {{"name", "a\"b"}};

    EXPECT_EQ(
        RemoteConfigsStorageJson::ToText(storage),
        R"({"_boolElements":[{"_key":"on","_value":true}],"_intElements":[{"_key":"level","_value":-3}],)"
        R"("_floatElements":[{"_key":"delay","_value":0.1}],"_stringElements":[{"_key":"name","_value":"a\"b"}]})");
}

TEST(RemoteConfigsStorageJson, RoundTripsAndReadsMissingArraysAsEmpty) {
    RemoteConfigsStorage storage;
    storage.FloatElements = {{"f", 2.5f}};
    storage.StringElements = {{"s", ""}};
    RemoteConfigsStorage read;

    ASSERT_TRUE(RemoteConfigsStorageJson::TryFromText(RemoteConfigsStorageJson::ToText(storage), read));
    EXPECT_EQ(read, storage);
    // Reads into the object that still holds "f" from the first read. The empty float list shows
    // that a read replaces the old content and does not merge with it.
    ASSERT_TRUE(RemoteConfigsStorageJson::TryFromText(R"({"_intElements":[{"_key":"i","_value":4}]})", read));
    EXPECT_EQ(read.GetInt("i", 0), 4);
    EXPECT_TRUE(read.FloatElements.empty());
}

TEST(RemoteConfigsStorageJson, RefusesDamagedRecordsAndLeavesTheTargetAlone) {
    // Kinds are not converted: 1 is no bool, 1.5 no int, and "1" no float. 4294967296 is 2^32, one
    // past the unsigned 32-bit range, and must not wrap to 0. The two deeply nested inputs must be
    // refused without exhausting the call stack.
    const std::string damaged[] = {
        "",
        "{not json",
        "[]",
        R"({"_boolElements":{}})",
        R"({"_boolElements":[{"_key":"on","_value":1}]})",
        R"({"_intElements":[{"_key":"i","_value":1.5}]})",
        R"({"_intElements":[{"_key":"i","_value":4294967296}]})",
        R"({"_floatElements":[{"_key":"f","_value":"1"}]})",
        R"({"_stringElements":[{"_value":"x"}]})",
        R"({"_stringElements":[7]})",
        testing_support::DeepJsonArray(100000),
        R"({"_stringElements":[{"_key":"s","_value":)" + testing_support::DeepJsonObject(100000) + "}]}",
    };
    for (const std::string& text : damaged) {
        RemoteConfigsStorage target;
        // A value to lose: a read that cleared or partly filled the target before failing would
        // drop "keep".
        target.IntElements = {{"keep", 1}};
        std::string error;
        EXPECT_FALSE(RemoteConfigsStorageJson::TryFromText(text, target, &error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty()) << text.substr(0, 40);
        EXPECT_EQ(target.GetInt("keep", 0), 1) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
