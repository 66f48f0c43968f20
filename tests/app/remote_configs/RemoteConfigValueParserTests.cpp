/*
 * Pins down which texts the parser accepts as bool, int and float, and how values are turned back
 * into text. Each table row is parsed into a variable that already holds a marker value. A refused
 * text must leave that marker alone, so callers can preload a default and ignore a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/remote_configs/RemoteConfigValueParser.h"
#include "app/remote_configs/RemoteConfigsTestSupport.h"

namespace Quenby::RemoteConfigs {
namespace {

using remote_configs_testing::LogRecorder;

// For refused texts the value only determines the marker.
struct BoolCase {
    const char* text;
    bool ok;
    bool value;
};

TEST(RemoteConfigValueParser, BoolAcceptsTrueAndFalseInAnyCaseOnly) {
    const BoolCase cases[] = {
        {"True", true, true},    {"false", true, false},  {"  TRUE\t", true, true}, {"fAlSe", true, false},
        {"1", false, false},     {"0", false, false},     {"yes", false, false},    {"", false, false},
        {"True1", false, false}, {"tru e", false, false},
    };
    for (const BoolCase& c : cases) {
        LogRecorder log;
        // Starting from the opposite of the expected value proves that a success really wrote the
        // result and a failure did not.
        bool value = !c.value;
        const bool ok = RemoteConfigValueParser::TryParse(c.text, value);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, !c.value) << "untouched on failure: " << c.text;
            EXPECT_TRUE(log.Contains(
                platform::LogLevel::Warning,
                "RemoteConfigValueParser->TryParse: Parsing " + std::string(c.text) + " to bool failed"));
        }
    }
}

struct IntCase {
    const char* text;
    bool ok;
    int value;
};

// Both ends of the 32-bit range are covered: 2147483647 passes and one more is refused rather than
// wrapped. "+-3" catches a parser that skips the plus and then accepts the minus.
TEST(RemoteConfigValueParser, IntIsDecimalWithSignAndWhiteSpaceWithin32Bits) {
    const IntCase cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"0.5", false, 0},
        {"1,000", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"+-3", false, 0},
        {"0x10", false, 0},
        {"12abc", false, 0},
    };
    for (const IntCase& c : cases) {
        LogRecorder log;
        // 99 appears in no row, so finding it afterwards means the variable was not written.
        int value = 99;
        EXPECT_EQ(RemoteConfigValueParser::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
        // Compared with the negated flag, so the warning must appear for refused texts and must be
        // absent for accepted ones.
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "RemoteConfigValueParser->TryParse: Parsing " +
                                                                std::string(c.text) + " to int failed"),
                  !c.ok)
            << c.text;
    }
}

struct FloatCase {
    const char* text;
    bool ok;
    float value;
};

// The point is the only decimal separator whatever the locale, so "1,5" is refused. Digits may be
// missing on one side of the point, but not altogether as in "e5". "1e99" has a valid form and
// still fails, because a float ends near 3.4e38.
TEST(RemoteConfigValueParser, FloatIsInvariantWithPointAndOptionalExponent) {
    const FloatCase cases[] = {
        {"1.5", true, 1.5f},   {" -0.25 ", true, -0.25f}, {"+2", true, 2.0f},      {".5", true, 0.5f},
        {"5.", true, 5.0f},    {"1e3", true, 1000.0f},    {"2.5E-1", true, 0.25f}, {"1,5", false, 0},
        {"1.000,5", false, 0}, {"inf", false, 0},         {"nan", false, 0},       {"", false, 0},
        {"e5", false, 0},      {"1e", false, 0},          {"0x1p3", false, 0},     {"1e99", false, 0},
    };
    for (const FloatCase& c : cases) {
        LogRecorder log;
        float value = 99.0f;
        EXPECT_EQ(RemoteConfigValueParser::TryParse(c.text, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.ok ? c.value : 99.0f) << c.text;
    }
}

TEST(RemoteConfigValueParser, TextsRoundTripThroughToText) {
    float value = 0.0f;
    ASSERT_TRUE(RemoteConfigValueParser::TryParse(RemoteConfigValueParser::ToText(0.1f), value));
    // Exact comparison on purpose: the text has to lead back to the very same float. The next
    // check adds that it is the short "0.1" and not a long expansion of the stored binary value.
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(RemoteConfigValueParser::ToText(0.1f), "0.1");
    EXPECT_EQ(RemoteConfigValueParser::ToText(true), "True");
    EXPECT_EQ(RemoteConfigValueParser::ToText(-3), "-3");
}

}  // namespace
}  // namespace Quenby::RemoteConfigs
