/*
 * Builds display text one byte at a time, using ASCII range checks instead of the locale-dependent
 * C functions. The two display methods place the first letter themselves and hand the rest to one
 * spacing helper.
 */
#include "app/extensions/StringExtensions.h"

namespace app {
namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void AppendSpaced(std::string& out, std::string_view rest) {
    for (char c : rest) {
        // Each capital gets its own space, so a run is split up: "myURL" becomes "my U R L".
        if (IsUpper(c)) {
            out += ' ';
        }
        out += c;
    }
}

}  // namespace

std::string StringExtensions::DisplayPrivateVarString(std::string_view privateName) {
    // Guards index 1 below; with exactly two characters the remainder is empty, so "_x" gives "X".
    if (privateName.size() < 2) {
        return {};
    }
    std::string words(1, ToUpper(privateName[1]));
    AppendSpaced(words, privateName.substr(2));
    return words;
}

std::string StringExtensions::DisplayCamelCaseString(std::string_view camelCase) {
    if (camelCase.empty()) {
        return {};
    }
    std::string words(1, camelCase[0]);
    AppendSpaced(words, camelCase.substr(1));
    return words;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) {
        throw std::invalid_argument("input cannot be empty");
    }
    std::string result(input);
    result[0] = ToUpper(result[0]);
    return result;
}

}  // namespace app
