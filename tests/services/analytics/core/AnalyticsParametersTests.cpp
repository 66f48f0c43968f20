/*
 * Checks the ordered store of named parameters that analytics events fill, and the text its values
 * turn into. The store tests write through Set and read back through Find, begin and Size, while
 * two tables run single values through ToText and ToInvariantDecimalText. The last test joins both
 * halves: a small record fills a store, and its ToString prints one line for each entry.
 */
#include "services/analytics/core/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <limits>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {
namespace {

TEST(AnalyticsParametersTest, SetAssignsInPlaceAndKeepsFirstWriteOrder) {
    AnalyticsParameters data;
    data.Set("id", "a");
    data.Set("time", 5);
    data.Set("id", "b");

    // Three writes leave two entries: the second "id" replaces the value in place, so it still
    // comes before "time".
    ASSERT_EQ(data.Size(), 2u);
    EXPECT_EQ(data.begin()->name, "id");
    EXPECT_EQ(ToText(data.begin()->value), "b");
    // std::get throws on another alternative, so this also pins the literal 5 to a 32-bit integer.
    EXPECT_EQ(std::get<std::int32_t>(*data.Find("time")), 5);
}

TEST(AnalyticsParametersTest, ValueCanChangeKindUnderTheSameName) {
    AnalyticsParameters data;
    data.Set("x", "text");
    data.Set("x", 2.5);
    data.Set("x", "again");
    EXPECT_EQ(ToText(*data.Find("x")), "again");
}

TEST(AnalyticsParametersTest, ClearForgetsEntriesButTheDictionaryFillsAgain) {
    AnalyticsParameters data;
    data.Set("a", "1");
    data.Set("b", "2");
    data.Clear();
    EXPECT_TRUE(data.Empty());
    EXPECT_EQ(data.Find("a"), nullptr);
    data.Set("c", true);
    ASSERT_EQ(data.Size(), 1u);
    EXPECT_EQ(data.begin()->name, "c");
}

// A string literal converts to bool more readily than to std::string under the overload rules, so
// a careless Set would store true here.
TEST(AnalyticsParametersTest, StringLiteralIsTextNotABoolean) {
    AnalyticsParameters data;
    data.Set("placement", "shop");
    EXPECT_TRUE(std::holds_alternative<std::string>(*data.Find("placement")));
}

TEST(AnalyticsValueTest, DefaultTextForms) {
    struct Case {
        AnalyticsValue value;
        std::string text;
    };
    // 0.1f must print in its short float form; widened to double first, it would show the digits
    // of 0.10000000149.
    const Case cases[] = {
        {std::string("abc"), "abc"},
        {true, "True"},
        {false, "False"},
        {std::int32_t{-7}, "-7"},
        {std::int64_t{1} << 40, "1099511627776"},
        {std::uint32_t{4000000000u}, "4000000000"},
        {0.1f, "0.1"},
        {2.5, "2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToText(c.value), c.text);
    }
}

TEST(AnalyticsValueTest, DecimalTextNeverUsesAnExponent) {
    struct Case {
        double amount;
        std::string text;
    };
    // Infinity has no decimal form and is expected as "0".
    const Case cases[] = {{3.0, "3"},
                          {2.5, "2.5"},
                          {0.00001, "0.00001"},
                          {1e21, "1000000000000000000000"},
                          {std::numeric_limits<double>::infinity(), "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToInvariantDecimalText(c.amount), c.text);
    }
}

class TwoValues final : public BaseAnalyticsEventData {
public:
    void GetData(AnalyticsParameters& data) const override {
        data.Set("id", "x");
        data.Set("count", 2);
    }
};

TEST(BaseAnalyticsEventDataTest, ToStringListsOneTabbedLinePerParameter) {
    EXPECT_EQ(TwoValues().ToString(), "\tid: x\n\tcount: 2\n");
}

}  // namespace
}  // namespace Dravik::Analytics
