// Text shaping for display: field and camel-case names turned into words, a capital first letter.
//
// Letters are ASCII: other bytes (UTF-8 sequences) are copied as they are and never count as
// upper case. Any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

class StringExtensions {
public:
    // "_myVarName" gives "My Var Name": the character after the one-character prefix upper-cased,
    // then the rest with a space before each upper-case letter. Fewer than two characters give "".
    [[nodiscard]] static std::string DisplayPrivateVarString(std::string_view privateName);
    // "camelCaseText" gives "camel Case Text": the first character as it is, then a space before
    // each later upper-case letter. "" gives "".
    [[nodiscard]] static std::string DisplayCamelCaseString(std::string_view camelCase);
    // input with its first character upper-cased; throws std::invalid_argument
    // ("input cannot be empty") for an empty text.
    [[nodiscard]] static std::string FirstCharToUpper(std::string_view input);
};

}  // namespace app
