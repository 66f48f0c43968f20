/*
 * JSON text is read through several entries of Json that differ in how they report failure: Read
 * returns a discarded value, TryRead fills in a reason, and TryParse and FromJson log a warning
 * with the source name. The tests check that refused text leaves the output as it was. They also
 * hold the nesting limit to real brackets, not to those inside strings or comments. Records make
 * the round trip through ToJson and FromJson by way of Profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

struct Profile {
    std::string name;
    int level = 0;
    std::vector<float> scores;
    bool operator==(const Profile&) const = default;
};
// Must stand in the namespace of Profile, because the library finds the generated functions by
// argument-dependent lookup. The generated reader requires each listed key, so a record without
// level fails instead of keeping the default 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Profile, name, level, scores)

class JsonTest : public ::testing::Test {
protected:
    testing_support::LogCapture _log;
};

TEST_F(JsonTest, TryParseReadsValidText) {
    nlohmann::json value;

    ASSERT_TRUE(Json::TryParse(R"({"a": [1, 2.5, "x"], "b": {"c": null}})", value, "test"));

    EXPECT_EQ(value["a"][1], 2.5);
    EXPECT_TRUE(value["b"]["c"].is_null());
    EXPECT_TRUE(_log.Warnings().empty());
}

TEST_F(JsonTest, TryParseReportsBadTextWithItsSourceAndKeepsOut) {
    const std::string cases[] = {
        "",
        "{",
        R"({"a": 1,})",
        "[1] trailing",
        "nul",
        "{'a': 1}",
        "\"\xff\xfe\"",
        std::string(100000, '[') + std::string(100000, ']'),
        std::string(Json::MaxDepth + 1, '{'),
    };
    for (const std::string& text : cases) {
        // Assigning text makes this a JSON string value, which a failed parse must leave in place.
        nlohmann::json value = "kept";
        _log.Clear();

        EXPECT_FALSE(Json::TryParse(text, value, "saves/profile")) << text.substr(0, 20);

        EXPECT_EQ(value, "kept");
        ASSERT_EQ(_log.Warnings().size(), 1u);
        EXPECT_EQ(_log.Warnings()[0].rfind("Json->TryParse: saves/profile: ", 0), 0u) << _log.Warnings()[0];
    }
}

TEST_F(JsonTest, DepthLimitCountsOnlyRealNesting) {
    // Exactly MaxDepth levels pass, so the limit is inclusive.
    std::string atLimit = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    std::string bracketsInString = "[\"" + std::string(1000, '[') + "\\\"{{{\"]";
    nlohmann::json a;
    nlohmann::json b;

    EXPECT_TRUE(Json::TryParse(atLimit, a, "test"));
    EXPECT_TRUE(Json::TryParse(bracketsInString, b, "test"));

    // The 1000 brackets, the escaped quote and three braces make 1004 characters. The backslash is
    // gone after parsing, and the escaped quote must not end the string for the depth count.
    EXPECT_EQ(b[0].get<std::string>().size(), 1004u);
}

TEST_F(JsonTest, ReadGivesADiscardedValueForTextItRefusesAndLogsNothing) {
    const std::string deep = std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']');
    struct Case {
        std::string text;
        JsonComments comments;
    };
    const Case cases[] = {
        {"{", JsonComments::Allowed},
        {"[1] trailing", JsonComments::Allowed},
        {"{'a': 1}", JsonComments::Allowed},
        {R"({"a": 1 /* unclosed)", JsonComments::Allowed},
        {deep, JsonComments::Allowed},
        {R"({"a": 1} // a note)", JsonComments::Refused},
        {R"({"a": /* a note */ 1})", JsonComments::Refused},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Json::Read(c.text, c.comments).is_discarded()) << c.text.substr(0, 30);
        EXPECT_TRUE(Json::Read<nlohmann::ordered_json>(c.text, c.comments).is_discarded()) << c.text.substr(0, 30);
    }
    EXPECT_TRUE(_log.Warnings().empty());
}

TEST_F(JsonTest, CommentsAreReadWhereAllowed) {
    // The brackets, the brace and the apostrophe inside the comments must not count as nesting or
    // as the start of a string.
    const std::string text = "{\n// the designer's note [[[\n\"a\": /* was 2 { */ 1, \"b\": [true] /* end */}";

    const nlohmann::json value = Json::Read(text, JsonComments::Allowed);

    EXPECT_EQ(value, nlohmann::json::parse(R"({"a": 1, "b": [true]})"));
}

TEST_F(JsonTest, CommentsCannotHideNestingFromTheLimit) {
    const std::string atLimit = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    // One pair around atLimit gives MaxDepth + 1 levels, the smallest depth that is refused.
    const std::string deep = "[" + atLimit + "]";
    const std::string cases[] = {
        "/* \" */ " + deep,
        "// \"\n" + deep,
        "// a note\r" + deep,
        "[/* ] */" + atLimit + "]",
    };
    for (const std::string& text : cases) {
        nlohmann::json value = "kept";
        std::string reason;

        EXPECT_TRUE(Json::NestsDeeperThan(text)) << text.substr(0, 12);
        EXPECT_FALSE(Json::TryRead(text, value, reason, JsonComments::Allowed)) << text.substr(0, 12);

        EXPECT_EQ(value, "kept");
        EXPECT_EQ(reason, "nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
    }
    // The reverse case: deep nesting that stands entirely in a comment does not count.
    EXPECT_FALSE(Json::NestsDeeperThan("/* " + deep + " */ 1"));
    EXPECT_FALSE(Json::NestsDeeperThan("// " + deep + "\n1"));
}

TEST_F(JsonTest, TryReadGivesTheParsersReasonAndKeepsOut) {
    nlohmann::ordered_json value = "kept";
    std::string reason;

    EXPECT_FALSE(Json::TryRead(R"({"a": 1,})", value, reason));

    EXPECT_EQ(value, "kept");
    EXPECT_NE(reason.find("parse error"), std::string::npos) << reason;
    // TryRead hands the reason to its caller and stays silent, while TryParse logs.
    EXPECT_TRUE(_log.Warnings().empty());
}

TEST_F(JsonTest, OrderedReadKeepsTheKeysInTheirTextOrder) {
    nlohmann::ordered_json value;
    std::string reason;

    ASSERT_TRUE(Json::TryRead(R"({"zeta": 1, "alpha": 2, "mid": 3})", value, reason));

    // A plain nlohmann::json sorts its keys and would give alpha, mid, zeta here.
    EXPECT_EQ(value.dump(), R"({"zeta":1,"alpha":2,"mid":3})");
    EXPECT_EQ(Json::Read<nlohmann::ordered_json>(R"({"b": 1, "a": 2})").begin().key(), "b");
}

TEST_F(JsonTest, FromJsonConvertsAndRoundTripsThroughToJson) {
    Profile original{"Ann \"the\" ace", 7, {1.5f, -2.0f}};
    Profile restored;

    std::string text = Json::ToJson(original);
    ASSERT_TRUE(Json::FromJson(text, restored, "test"));

    EXPECT_EQ(restored, original);
}

TEST_F(JsonTest, FromJsonReportsRecordsThatDoNotFitAndKeepsOut) {
    const std::string cases[] = {
        R"({"name": "a", "level": "seven", "scores": []})",
        R"({"name": "a", "scores": []})",
        R"({"name": "a", "level": 1, "scores": ["x"]})",
        R"([1, 2])",
        "null",
        "{broken",
    };
    for (const std::string& text : cases) {
        Profile profile{"keep", 3, {}};
        _log.Clear();

        EXPECT_FALSE(Json::FromJson(text, profile, "saves/profile")) << text;

        EXPECT_EQ(profile, (Profile{"keep", 3, {}}));
        // One warning is expected whether the text fails to parse, as "{broken" does, or parses
        // and does not fit the record.
        ASSERT_EQ(_log.Warnings().size(), 1u) << text;
        EXPECT_NE(_log.Warnings()[0].find("saves/profile"), std::string::npos) << _log.Warnings()[0];
    }
}

TEST_F(JsonTest, ToJsonReplacesBytesThatAreNotUtf8) {
    Profile broken{"bad \xff byte", 1, {}};

    std::string text = Json::ToJson(broken);
    Profile restored;
    ASSERT_TRUE(Json::FromJson(text, restored, "test"));

    // The byte 0xff cannot occur in UTF-8. It comes back as the replacement character U+FFFD,
    // which takes three bytes, where the library's default dump would throw.
    EXPECT_EQ(restored.name, "bad \xef\xbf\xbd byte");
}

}  // namespace
}  // namespace platform
