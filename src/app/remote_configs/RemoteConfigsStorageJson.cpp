/*
 * Turns a storage set into JSON and back. Writing builds one array per kind through ArrayToJson,
 * with the ValueToJson overloads choosing the JSON type. Reading runs in stages: TryFromText
 * checks depth and syntax, TryFromJson checks the root object, ArrayFromJson checks each element
 * and ValueFromJson checks the value's type and range. The first failure ends the read and its
 * message is the one reported.
 */
#include "app/remote_configs/RemoteConfigsStorageJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/remote_configs/RemoteConfigValueParser.h"
#include "platform/store/Json.h"

namespace Quenby::RemoteConfigs {
namespace {

using Json = nlohmann::ordered_json;

Json ValueToJson(bool value) {
    return value;
}
Json ValueToJson(int value) {
    return value;
}
// Written through the shortest float text so 0.1f is stored as 0.1, not 0.10000000149011612.
Json ValueToJson(float value) {
    return std::stod(RemoteConfigValueParser::ToText(value));
}
Json ValueToJson(const std::string& value) {
    return value;
}

bool ValueFromJson(const Json& json, bool& value) {
    if (!json.is_boolean()) {
        return false;
    }
    value = json.get<bool>();
    return true;
}

// Accepts whole numbers within int range only; 1.0 is stored as a floating-point number and is
// refused.
bool ValueFromJson(const Json& json, int& value) {
    // Unsigned numbers are handled first because is_number_integer is true for them too. Read as
    // int64, 18446744073709551615 would turn into -1 and pass the range check below; here it is
    // compared as uint64 and refused, as is 3000000000.
    if (json.is_number_unsigned()) {
        const auto wide = json.get<std::uint64_t>();
        if (wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(wide);
        return true;
    }
    if (!json.is_number_integer()) {
        return false;
    }
    // Only signed values get this far, so int64 holds them exactly and both int limits can be
    // checked before narrowing.
    const auto wide = json.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(wide);
    return true;
}

bool ValueFromJson(const Json& json, float& value) {
    // Integers pass as well, so a float element written as 3 reads as 3.0.
    if (!json.is_number()) {
        return false;
    }
    const auto parsed = json.get<float>();
    // A number can be valid JSON and still be too large for a float: 1e39 becomes infinity and is
    // refused here.
    if (!std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool ValueFromJson(const Json& json, std::string& value) {
    if (!json.is_string()) {
        return false;
    }
    value = json.get<std::string>();
    return true;
}

template <class Element>
Json ArrayToJson(const std::vector<Element>& elements) {
    Json array = Json::array();
    for (const Element& element : elements) {
        Json item = Json::object();
        item["_key"] = element.Key();
        item["_value"] = ValueToJson(element.Value());
        array.push_back(std::move(item));
    }
    return array;
}

// Reads one kind's array. On failure elements may already hold the items read so far, so the
// caller must pass a scratch vector. For example, an int item with key a and value 1.5 at index 0
// gives: _intElements: element 0 (a) has no "_value" of its kind. Repeated keys are not refused;
// both elements are kept in order.
template <class Element>
bool ArrayFromJson(const Json& json, const char* member, std::vector<Element>& elements, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) {
            *error = std::string(member) + ": " + why;
        }
        return false;
    };
    elements.clear();
    auto found = json.find(member);
    // An explicit null is treated like an absent member and leaves the array empty.
    if (found == json.end() || found->is_null()) {
        return true;
    }
    if (!found->is_array()) {
        return fail("not an array");
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Json& item = (*found)[i];
        const std::string where = "element " + std::to_string(i);
        if (!item.is_object()) {
            return fail(where + " is not an object");
        }
        auto key = item.find("_key");
        auto value = item.find("_value");
        // The key is checked before the value because the value's error message quotes it.
        if (key == item.end() || !key->is_string()) {
            return fail(where + " has no text \"_key\"");
        }
        typename Element::ValueType parsed{};
        // The end test must come first, since value may not be dereferenced when the member is
        // absent.
        if (value == item.end() || !ValueFromJson(*value, parsed)) {
            return fail(where + " (" + key->get<std::string>() + ") has no \"_value\" of its kind");
        }
        elements.emplace_back(key->get<std::string>(), std::move(parsed));
    }
    return true;
}

}  // namespace

Json RemoteConfigsStorageJson::ToJson(const RemoteConfigsStorage& storage) {
    // ordered_json keeps members in insertion order, so the order of these assignments is the
    // order in the text.
    Json json = Json::object();
    json["_boolElements"] = ArrayToJson(storage.BoolElements);
    json["_intElements"] = ArrayToJson(storage.IntElements);
    json["_floatElements"] = ArrayToJson(storage.FloatElements);
    json["_stringElements"] = ArrayToJson(storage.StringElements);
    return json;
}

std::string RemoteConfigsStorageJson::ToText(const RemoteConfigsStorage& storage) {
    // Replace keeps a stray invalid UTF-8 byte in a fetched text from throwing out of dump.
    return ToJson(storage).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool RemoteConfigsStorageJson::TryFromText(std::string_view text, RemoteConfigsStorage& storage,
                                           std::string* error) {
    // Depth is checked on the raw text before it is parsed, so text that nests too deeply is
    // turned down with a message of its own.
    if (platform::Json::NestsDeeperThan(text)) {
        if (error != nullptr) {
            *error = "nested deeper than " + std::to_string(platform::Json::MaxDepth) + " levels";
        }
        return false;
    }
    Json json = platform::Json::Read<Json>(text);
    // Tested before TryFromJson, which would report a discarded value as "not a JSON object" and
    // hide the syntax error.
    if (json.is_discarded()) {
        if (error != nullptr) {
            *error = "not valid JSON";
        }
        return false;
    }
    return TryFromJson(json, storage, error);
}

bool RemoteConfigsStorageJson::TryFromJson(const Json& json, RemoteConfigsStorage& storage,
                                           std::string* error) {
    if (!json.is_object()) {
        if (error != nullptr) {
            *error = "not a JSON object";
        }
        return false;
    }
    // All four arrays are read into a local set and moved over at the end, so a failure in the
    // last one still leaves storage as it was. Members with other names are ignored.
    RemoteConfigsStorage read;
    if (!ArrayFromJson(json, "_boolElements", read.BoolElements, error) ||
        !ArrayFromJson(json, "_intElements", read.IntElements, error) ||
        !ArrayFromJson(json, "_floatElements", read.FloatElements, error) ||
        !ArrayFromJson(json, "_stringElements", read.StringElements, error)) {
        return false;
    }
    storage = std::move(read);
    return true;
}

}  // namespace Quenby::RemoteConfigs
