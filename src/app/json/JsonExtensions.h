// JSON of arrays for the settings store: an array is saved as {"Items": [...]} because a saved
// text is always one record. Elements convert through their own to_json / from_json.
//
// FromJson throws JsonFormatError for a text off that shape (an empty text too); loaders of
// saved data catch it, log it and start from no saved data. Any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/json/JsonItemsWrapper.h"

namespace app {

class JsonExtensions {
public:
    // The compact JSON of the wrapper holding array, or indented when prettyPrint is set.
    template <class T>
    [[nodiscard]] static std::string ToJson(std::span<const T> array, bool prettyPrint = false) {
        return detail::ItemsToJson(std::vector<T>(array.begin(), array.end()), prettyPrint);
    }

    // The wrapper's items; throws JsonFormatError when text is not JSON of the wrapper.
    template <class T>
    [[nodiscard]] static std::vector<T> FromJson(std::string_view text) {
        return detail::ItemsFromJson<T>(text);
    }
};

}  // namespace app
