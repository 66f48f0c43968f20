#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/json/JsonExtensions.h"
#include "app/json/JsonListExtensions.h"
#include "support/DeepJson.h"

namespace app {
namespace {

struct Purchase {
    std::string id;
    int count = 0;

    friend bool operator==(const Purchase&, const Purchase&) = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Purchase, id, count)
};

TEST(JsonListExtensionsTest, EmptyListIsAnObjectWithAnEmptyItemsArray) {
    std::string text = JsonListExtensions::ToJson(std::vector<Purchase>{});

    EXPECT_EQ(text, R"({"Items":[]})");
    EXPECT_TRUE(JsonListExtensions::FromJson<Purchase>(text).empty());
}

TEST(JsonListExtensionsTest, RecordsRoundTripInsideItems) {
    std::vector<Purchase> list{{"no_ads", 1}, {"pack", 3}};

    std::string text = JsonListExtensions::ToJson(list);

    EXPECT_EQ(text, R"({"Items":[{"count":1,"id":"no_ads"},{"count":3,"id":"pack"}]})");
    EXPECT_EQ(JsonListExtensions::FromJson<Purchase>(text), list);
}

TEST(JsonListExtensionsTest, PrettyPrintIndents) {
    std::string text = JsonListExtensions::ToJson(std::vector<int>{1}, true);
    EXPECT_EQ(text, "{\n    \"Items\": [\n        1\n    ]\n}");
}

TEST(JsonListExtensionsTest, TextOffTheShapeThrows) {
    const std::string texts[] = {"",
                                 "not json",
                                 "[1,2]",
                                 R"({"Items":5})",
                                 R"({"Items":["x"]})",
                                 "{\"Items\":[1,",
                                 "{\"Items\":" + testing_support::DeepJsonArray(100000) + "}",
                                 testing_support::DeepJsonObject(100000)};
    for (const std::string& text : texts) {
        EXPECT_THROW((void)JsonListExtensions::FromJson<int>(text), JsonFormatError) << text.substr(0, 40);
    }
}

TEST(JsonListExtensionsTest, MissingOrNullItemsReadAsEmpty) {
    EXPECT_TRUE(JsonListExtensions::FromJson<int>("{}").empty());
    EXPECT_TRUE(JsonListExtensions::FromJson<int>(R"({"Items":null})").empty());
}

TEST(JsonExtensionsTest, ArraysUseTheSameWrapper) {
    const int array[] = {3, 1, 2};

    std::string text = JsonExtensions::ToJson<int>(array);

    EXPECT_EQ(text, R"({"Items":[3,1,2]})");
    EXPECT_EQ(JsonExtensions::FromJson<int>(text), (std::vector<int>{3, 1, 2}));
    EXPECT_THROW((void)JsonExtensions::FromJson<int>(""), JsonFormatError);
}

}  // namespace
}  // namespace app
