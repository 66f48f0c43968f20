// Trims developer-only members out of a config's JSON view. Any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

class JsonDataHelper {
public:
    // json with every member named in excludeFields removed, name by name in order, together
    // with the white space before it and one comma, ')' or ']' after it. Only members whose
    // value is a run of word characters (an unsigned whole number, true, false, null) match;
    // string, object, array, signed or decimal values stay. Names match literally, so a name
    // with characters such as "." or "*" only removes that exact member.
    [[nodiscard]] static std::string RemoveDevFieldsFromJson(std::string_view json,
                                                             std::span<const std::string> excludeFields);
};

}  // namespace app
