/*
 * Checks, through tables of input and expected text, how variable names become readable labels and
 * how a first letter is capitalised.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/extensions/StringExtensions.h"

namespace app {
namespace {

TEST(StringExtensionsTest, DisplayPrivateVarString) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A leading underscore is dropped and the next letter capitalised, and a prefix m before a
    // capital goes too. A lone underscore leaves empty text.
    const Case cases[] = {{"_myVarName", "My Var Name"}, {"_x", "X"},   {"_", ""}, {"", ""},
                          {"mValue", "Value"},           {"_aB", "A B"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::DisplayPrivateVarString(c.input), c.expected) << c.input;
    }
}

TEST(StringExtensionsTest, DisplayCamelCaseString) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A space goes before each capital except at the start, and the first letter keeps its case.
    // The two-byte é must come through unsplit.
    const Case cases[] = {{"camelCaseText", "camel Case Text"},
                          {"ABC", "A B C"},
                          {"x", "x"},
                          {"", ""},
                          {"caféBar", "café Bar"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::DisplayCamelCaseString(c.input), c.expected) << c.input;
    }
}

TEST(StringExtensionsTest, FirstCharToUpper) {
    EXPECT_EQ(StringExtensions::FirstCharToUpper("x"), "X");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("hello world"), "Hello world");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("9lives"), "9lives");
    // Empty text has no first character and throws; the cast discards the unused result.
    EXPECT_THROW((void)StringExtensions::FirstCharToUpper(""), std::invalid_argument);
}

}  // namespace
}  // namespace app
