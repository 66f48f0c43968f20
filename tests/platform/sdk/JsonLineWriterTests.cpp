/*
 * Checks a writer that builds one JSON object per line, mostly by parsing its output back with
 * nlohmann::json. A line runs from Begin through pairs of Key and value to End, and the same
 * writer can then begin another. Values under secret keys are replaced as they are written.
 */
#include "platform/sdk/detail/JsonLineWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

namespace platform::detail {
namespace {

TEST(JsonLineWriterTest, WritesOneParsableObjectWithNestingAndEscapes) {
    JsonLineWriter writer;
    writer.Begin();
    writer.Key("name");
    writer.String("say \"hi\"\n\\ \x01");
    writer.Key("params");
    writer.BeginObject();
    writer.Key("n");
    writer.Int(-3);
    writer.Key("d");
    writer.Double(0.25);
    writer.Key("b");
    writer.Bool(true);
    writer.EndObject();
    writer.Key("after");
    writer.Int(1);
    std::string line(writer.End());

    // The line break inside the value must leave as an escape, since a raw one would split the
    // record in two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["name"], "say \"hi\"\n\\ \x01");
    EXPECT_EQ(json["params"]["n"], -3);
    EXPECT_EQ(json["params"]["d"], 0.25);
    EXPECT_EQ(json["params"]["b"], true);
    EXPECT_EQ(json["after"], 1);
}

TEST(JsonLineWriterTest, EveryCharacterThatNeedsEscapingIsFoundWhereverItStands) {
    JsonLineWriter writer;
    for (char special : {'"', '\\', '\n', '\x1f', '\0'}) {
        // Tries each of the first 24 offsets, so a scan that takes several bytes at a time cannot
        // miss one of them.
        for (std::size_t at = 0; at < 24; ++at) {
            std::string text(24, 'a');
            text += "\xC3\xA9 tail";  // a non-ASCII letter must pass unchanged
            // The index stays below 24, so it never cuts into the two-byte letter and the text
            // remains valid UTF-8. A zero byte lands inside the string without shortening it.
            text[at] = special;
            writer.Begin();
            writer.Key("v");
            writer.String(text);
            EXPECT_EQ(nlohmann::json::parse(writer.End())["v"].get<std::string>(), text) << at;
        }
    }
}

TEST(JsonLineWriterTest, NonFiniteNumbersBecomeNull) {
    JsonLineWriter writer;
    writer.Begin();
    writer.Key("x");
    writer.Double(std::numeric_limits<double>::quiet_NaN());
    // JSON has no NaN, so writing it as a number would make the line unparsable.
    EXPECT_TRUE(nlohmann::json::parse(writer.End())["x"].is_null());
}

TEST(JsonLineWriterTest, SecretsAreRedactedWhateverTheirKind) {
    struct Case {
        const char* key;
        bool secret;
    };
    // Letter case and underscores do not matter, and the last row matches at the very end of a
    // long name. Ending in id is not enough, as inapp_id shows.
    const Case cases[] = {
        {"transaction_id", true},
        {"purchaseToken", true},
        {"Receipt", true},
        {"signature", true},
        {"inapp_id", false},
        {"currency", false},
        {"a_very_long_parameter_name_that_goes_on_and_on_past_any_buffer_PurchaseToken", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(JsonLineWriter::IsSecretKey(c.key), c.secret) << c.key;
    }

    JsonLineWriter writer;
    writer.Begin();
    writer.Key("transaction_id");
    writer.String("GPA.1234-5678");
    writer.Key("purchase_token");
    // The key decides, not the value's type: the number 99 also becomes the text redacted.
    writer.Int(99);
    writer.Key("content_id");
    writer.String("gems_100");
    auto json = nlohmann::json::parse(writer.End());
    EXPECT_EQ(json["transaction_id"], "redacted");
    EXPECT_EQ(json["purchase_token"], "redacted");
    EXPECT_EQ(json["content_id"], "gems_100");
}

}  // namespace
}  // namespace platform::detail
