// JSON of lists for the settings store: a list is saved as {"Items": [...]} because a saved
// text is always one record. Elements convert through their own to_json / from_json.
//
// FromJson throws JsonFormatError for a text off that shape (an empty text too); loaders of
// saved lists catch it, log it and keep an empty list. Any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/json/JsonItemsWrapper.h"

namespace app {

class JsonListExtensions {
public:
    // The JSON of the wrapper holding list, indented when prettyPrint is set.
    template <class T>
    [[nodiscard]] static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        return detail::ItemsToJson(list, prettyPrint);
    }

    // The wrapper's items; throws JsonFormatError when text is not JSON of the wrapper.
    template <class T>
    [[nodiscard]] static std::vector<T> FromJson(std::string_view text) {
        return detail::ItemsFromJson<T>(text);
    }
};

}  // namespace app
