// The one-field record through which a collection is saved as JSON: {"Items": [...]}.
//
// JsonExtensions and JsonListExtensions build on it; elements convert through their own
// to_json / from_json. Any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/Json.h"

namespace app {

// A saved collection text that is not JSON of the {"Items": [...]} shape.
class JsonFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// Saved collections are written by this game only; indentation matches what earlier builds wrote.
inline constexpr int PrettyIndent = 4;

template <class T>
std::string ItemsToJson(const std::vector<T>& items, bool prettyPrint) {
    nlohmann::json wrapper = nlohmann::json::object();
    wrapper["Items"] = items;
    return wrapper.dump(prettyPrint ? PrettyIndent : -1, ' ', false,
                        nlohmann::json::error_handler_t::replace);
}

// A missing or null "Items" reads as an empty collection; anything else off the shape throws.
template <class T>
std::vector<T> ItemsFromJson(std::string_view text) {
    // Elements convert recursively, so a text nested past the cap is refused before it is read.
    if (platform::Json::NestsDeeperThan(text)) {
        throw JsonFormatError("Items wrapper: nested deeper than " +
                              std::to_string(platform::Json::MaxDepth) + " levels");
    }
    try {
        nlohmann::json wrapper;
        std::string reason;
        if (!platform::Json::TryRead(text, wrapper, reason)) {
            throw JsonFormatError("Items wrapper: " + reason);
        }
        if (!wrapper.is_object()) {
            throw JsonFormatError("Items wrapper: the text is not a JSON object");
        }
        auto items = wrapper.find("Items");
        if (items == wrapper.end() || items->is_null()) {
            return {};
        }
        if (!items->is_array()) {
            throw JsonFormatError("Items wrapper: \"Items\" is not an array");
        }
        return items->template get<std::vector<T>>();
    } catch (const nlohmann::json::exception& error) {
        throw JsonFormatError(std::string("Items wrapper: ") + error.what());
    }
}

}  // namespace detail
}  // namespace app
