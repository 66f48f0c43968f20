// A dictionary that saves as two parallel JSON lists, {"_keys": [...], "_values": [...]}, for
// records whose serializer takes lists but not maps.
//
// The lists are a staging area: OnBeforeSerialize fills them from the entries (in the
// dictionary's order) right before writing, OnAfterDeserialize rebuilds the entries from them
// right after reading. When the lists differ in length the mismatch is logged and the pairs
// up to the shorter length are kept; a repeated key keeps its first pair (logged). A value
// type; main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace app {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class SerializableDictionary : public std::unordered_map<K, V, Hash, Equal> {
public:
    using Map = std::unordered_map<K, V, Hash, Equal>;
    using Map::Map;

    // Refills the lists from the entries.
    void OnBeforeSerialize() const {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // Rebuilds the entries from the lists.
    void OnAfterDeserialize() {
        this->clear();
        if (_keys.size() != _values.size()) {
            platform::Log::Error(
                "SerializableDictionary", "OnAfterDeserialize",
                fmt::format("there are {0} _keys and {1} _values after deserialization. Make sure that both "
                            "key and value "
                            "types are serializable.",
                            _keys.size(), _values.size()));
        }
        std::size_t count = std::min(_keys.size(), _values.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!this->emplace(_keys[i], _values[i]).second) {
                platform::Log::Error(
                    "SerializableDictionary", "OnAfterDeserialize",
                    fmt::format("key {0} repeats an earlier key; the first pair is kept", i));
            }
        }
    }

    friend void to_json(nlohmann::json& out, const SerializableDictionary& dictionary) {
        dictionary.OnBeforeSerialize();
        out = nlohmann::json{{"_keys", dictionary._keys}, {"_values", dictionary._values}};
    }

    // Missing lists read as empty; values of the wrong type throw, as for any record.
    friend void from_json(const nlohmann::json& in, SerializableDictionary& dictionary) {
        dictionary._keys = in.value("_keys", std::vector<K>());
        dictionary._values = in.value("_values", std::vector<V>());
        dictionary.OnAfterDeserialize();
    }

private:
    // Staging for the serializer only; written from const to_json.
    mutable std::vector<K> _keys;
    mutable std::vector<V> _values;
};

}  // namespace app
