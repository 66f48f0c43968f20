/*
 * Checks that the numeric part of a store price is cut out of text with currency signs or words
 * around it, and that failure leaves the output alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/formatting/PriceLocalizeHelper.h"

namespace app {
namespace {

TEST(PriceLocalizeHelperTest, TakesTheRunFromTheFirstDigit) {
    struct Case {
        const char* price;
        const char* expected;
    };
    // Separators before the first digit are lost, so "US$ .99" gives 99, while trailing spaces
    // stay. The literals are split after \xA0 and \xAF because a hex escape would swallow the
    // digits that follow.
    const Case cases[] = {
        {"$1,234.50 USD", "1,234.50 "},
        {"€ 4,99", "4,99"},
        {"4,99 €", "4,99 "},
        {"1\xC2\xA0"
         "234,50\xC2\xA0\xE2\x82\xAC",
         "1\xC2\xA0"
         "234,50\xC2\xA0"},  // no-break spaces
        {"1\xE2\x80\xAF"
         "234,50 zł",
         "1\xE2\x80\xAF"
         "234,50 "},  // narrow no-break space
        {"US$ .99", "99"},
        {"7", "7"},
    };
    for (const auto& c : cases) {
        std::string value;
        EXPECT_TRUE(PriceLocalizeHelper::TryGetPrice(c.price, value)) << c.price;
        EXPECT_EQ(value, c.expected) << c.price;
    }
}

TEST(PriceLocalizeHelperTest, NoDigitNoPrice) {
    for (const char* price : {"", "Free", "Not available", "€ ,."}) {
        // A preset value reveals any write on failure.
        std::string value = "kept";
        EXPECT_FALSE(PriceLocalizeHelper::TryGetPrice(price, value)) << price;
        EXPECT_EQ(value, "kept");
    }
}

}  // namespace
}  // namespace app
