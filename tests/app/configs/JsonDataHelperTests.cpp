/*
 * Runs a table of JSON texts through the removal of named members and compares the resulting text
 * exactly, including its whitespace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/JsonDataHelper.h"

namespace app {
namespace {

TEST(JsonDataHelperTest, RemovesMembersWithWordValues) {
    struct Case {
        const char* json;
        std::vector<std::string> names;
        const char* expected;
    };
    // Numbers and true are removed, while a string, a negative number or an object keeps its
    // member even when named. The indented case shows that the line break goes along with the
    // member, and "x.y" must match literally, so "xzy" stays.
    const Case cases[] = {
        {R"({"a":1,"b":true})", {"a"}, R"({"b":true})"},
        {R"({"a":1,"b":true})", {}, R"({"a":1,"b":true})"},
        {R"({"a":1,"b":true})", {"a", "b"}, R"({})"},
        {R"({"a":"text","b":1})", {"a"}, R"({"a":"text","b":1})"},
        {R"({"a":-1})", {"a"}, R"({"a":-1})"},
        {R"({"a":{"b":2}})", {"a"}, R"({"a":{"b":2}})"},
        {"{\n    \"a\": 1,\n    \"b\": 2\n}", {"a"}, "{\n    \"b\": 2\n}"},
        {R"({"list":[{"a":1},{"a":2}]})", {"a"}, R"({"list":[{},{}]})"},
        {R"({"x.y":1,"xzy":2})", {"x.y"}, R"({"xzy":2})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonDataHelper::RemoveDevFieldsFromJson(c.json, c.names), c.expected) << c.json;
    }
}

}  // namespace
}  // namespace app
