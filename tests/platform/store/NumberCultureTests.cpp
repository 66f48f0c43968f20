/*
 * Cultures are looked up by name and then used to parse floating-point and whole numbers. The
 * culture decides the decimal separator, and the tables show that the rest of the syntax stays
 * strict. A lookup or parse that fails has to leave the caller's value alone, which the tests see
 * by filling it with a marker first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/store/NumberCulture.h"

namespace platform {
namespace {

// TryFind writes into an existing culture, so one is made from Invariant first. A wrong name fails
// the calling test but still returns that invariant culture.
NumberCulture Culture(std::string_view name) {
    NumberCulture culture = NumberCulture::Invariant();
    EXPECT_TRUE(NumberCulture::TryFind(name, culture)) << name;
    return culture;
}

TEST(NumberCultureTest, FindsKnownNamesInAnyCase) {
    const std::pair<std::string, char> cases[] = {
        {"", '.'},      {"invariant", '.'}, {"en-US", '.'}, {"ru-RU", ','},
        {"RU-ru", ','}, {"de-DE", ','},     {"ru", ','},
    };
    for (const auto& [name, separator] : cases) {
        EXPECT_EQ(Culture(name).DecimalSeparator(), separator) << name;
    }
    EXPECT_EQ(Culture("").Name(), "invariant");
    // Name gives the stored spelling, not the one that was asked for.
    EXPECT_EQ(Culture("ru-ru").Name(), "ru-RU");
}

TEST(NumberCultureTest, UnknownNamesAreAnErrorAndLeaveTheCultureAlone) {
    // Case is ignored, but nothing else is: an underscore for the hyphen or a trailing space makes
    // the name unknown.
    for (const char* name : {"xx-YY", "ru_RU", "ru-RU ", "english"}) {
        NumberCulture culture = Culture("de-DE");

        EXPECT_FALSE(NumberCulture::TryFind(name, culture)) << name;
        EXPECT_EQ(culture.Name(), "de-DE");
    }
}

struct FloatCase {
    const char* culture;
    const char* text;
    bool ok;
    double expected;
};

TEST(NumberCultureTest, ParsesFloatsStrictlyInTheCulture) {
    const FloatCase cases[] = {
        {"", "1.5", true, 1.5},
        {"", " -2.25\t", true, -2.25},
        {"", "+3", true, 3.0},
        {"", "1e3", true, 1000.0},
        {"", ".5", true, 0.5},
        {"", "-0", true, -0.0},
        {"ru-RU", "1,5", true, 1.5},
        {"de-DE", "-0,125", true, -0.125},
        {"ru-RU", "2,5E-1", true, 0.25},
        {"", "1,5", false, 0},
        {"ru-RU", "1.5", false, 0},
        {"de-DE", "1.000,5", false, 0},
        {"", "1.000.5", false, 0},
        {"", "", false, 0},
        {"", "  ", false, 0},
        {"", "1.5x", false, 0},
        {"", "1 5", false, 0},
        {"", "inf", false, 0},
        {"", "nan", false, 0},
        {"", "0x10", false, 0},
        {"", "1e400", false, 0},
        {"", "e5", false, 0},
        {"", "+-1", false, 0},
        {"", "++1", false, 0},
        {"", "-", false, 0},
    };
    for (const FloatCase& c : cases) {
        double out = 42.0;

        bool ok = Culture(c.culture).TryParse(c.text, out);

        EXPECT_EQ(ok, c.ok) << c.culture << " '" << c.text << "'";
        EXPECT_EQ(out, c.ok ? c.expected : 42.0) << c.culture << " '" << c.text << "'";
    }
}

TEST(NumberCultureTest, FloatOutOfFloatRangeIsRefused) {
    float out = 1.0f;

    // 1e39 fits a double but not a float, whose maximum is about 3.4028e38, so the range check
    // must follow the type of the output.
    EXPECT_FALSE(NumberCulture::Invariant().TryParse("1e39", out));
    EXPECT_TRUE(NumberCulture::Invariant().TryParse("3.4e38", out));
    EXPECT_FLOAT_EQ(out, 3.4e38f);
}

TEST(NumberCultureTest, ParsesWholeIntegersInRange) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true},    {"-17", true},   {" 42 ", true},        {"+8", true},           {"2147483647", true},
        {"1.0", false}, {"1,0", false},  {"2147483648", false}, {"-2147483649", false}, {"1e3", false},
        {"", false},    {"0x1f", false}, {"12a", false},        {"- 1", false},
    };
    for (const auto& [text, ok] : cases) {
        int out = -99;

        EXPECT_EQ(Culture("ru-RU").TryParse(text, out), ok) << text;
        if (!ok) {
            EXPECT_EQ(out, -99);
        }
    }
    // The limits follow the output type: 256 is one past the top of 8 unsigned bits, while
    // 9000000000 is too large for 32 bits and fits 64.
    std::uint8_t small = 0;
    EXPECT_FALSE(NumberCulture::Invariant().TryParse("256", small));
    EXPECT_FALSE(NumberCulture::Invariant().TryParse("-1", small));
    std::int64_t big = 0;
    EXPECT_TRUE(NumberCulture::Invariant().TryParse("9000000000", big));
    EXPECT_EQ(big, 9000000000);
}

}  // namespace
}  // namespace platform
