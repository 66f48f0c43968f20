/*
 * Cuts named members out of JSON text by scanning characters, without parsing it, so the rest
 * keeps its layout. Each excluded name gets its own pass over the previous pass's result; a pass
 * finds the quoted name, has the member's end measured and copies the text between cuts.
 */
#include "app/configs/JsonDataHelper.h"

namespace app {
namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// End of the member whose quoted name starts at `at` ("name" : word [,)\]]), or npos.
std::size_t MemberEnd(std::string_view json, std::size_t at, std::string_view quoted) {
    std::size_t i = at + quoted.size();
    while (i < json.size() && IsSpace(json[i])) {
        ++i;
    }
    if (i == json.size() || json[i] != ':') {
        return std::string_view::npos;
    }
    ++i;
    while (i < json.size() && IsSpace(json[i])) {
        ++i;
    }
    std::size_t valueStart = i;
    while (i < json.size() && IsWord(json[i])) {
        ++i;
    }
    // No word character after the colon means a string, object, array or signed value; npos makes
    // the caller leave it.
    if (i == valueStart) {
        return std::string_view::npos;
    }
    // A closing '}' is not consumed, so the object stays closed.
    if (i < json.size() && (json[i] == ',' || json[i] == ')' || json[i] == ']')) {
        ++i;
    }
    return i;
}

// From {"a": 1, "b": 2}, removing a cuts from index 1 up to 8 and leaves { "b": 2}.
std::string RemoveMember(std::string_view json, std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '"';
    quoted += name;
    quoted += '"';
    std::string result;
    std::size_t copied = 0;
    std::size_t search = 0;
    while (true) {
        std::size_t at = json.find(quoted, search);
        if (at == std::string_view::npos) {
            break;
        }
        std::size_t end = MemberEnd(json, at, quoted);
        if (end == std::string_view::npos) {
            // Not a removable member here, perhaps the name used as a value; the search goes on
            // past it.
            search = at + 1;
            continue;
        }
        // The white space right before the name goes too.
        std::size_t start = at;
        while (start > copied && IsSpace(json[start - 1])) {
            --start;
        }
        result.append(json.substr(copied, start - copied));
        copied = end;
        search = end;
    }
    result.append(json.substr(copied));
    return result;
}

}  // namespace

std::string JsonDataHelper::RemoveDevFieldsFromJson(std::string_view json,
                                                    std::span<const std::string> excludeFields) {
    std::string result(json);
    for (const auto& name : excludeFields) {
        result = RemoveMember(result, name);
    }
    return result;
}

}  // namespace app
