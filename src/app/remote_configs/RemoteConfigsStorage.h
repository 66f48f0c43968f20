// One complete value set of a remote-configuration storage: four element arrays, in the order bool,
// int, float, string. Getters scan in array order and take the first element with the key (exact,
// case-sensitive); a missing key or another kind gives the caller's default. A plain value type:
// copying it copies the elements (Clone says so explicitly).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/remote_configs/RemoteConfigElement.h"

namespace Quenby::RemoteConfigs {

// A typed remote value, as handed to the remote-configuration service for its defaults.
using RemoteConfigValue = std::variant<bool, int, float, std::string>;
// Key -> typed value, as collected from the defaults of every storage.
using RemoteConfigValues = std::map<std::string, RemoteConfigValue, std::less<>>;
// Key -> text, as fetched values arrive.
using RemoteConfigTexts = std::map<std::string, std::string, std::less<>>;

class RemoteConfigsStorage {
public:
    std::vector<BoolElement> BoolElements;
    std::vector<IntElement> IntElements;
    std::vector<FloatElement> FloatElements;
    std::vector<StringElement> StringElements;

    [[nodiscard]] bool HasBool(std::string_view key) const;
    [[nodiscard]] bool HasInt(std::string_view key) const;
    [[nodiscard]] bool HasFloat(std::string_view key) const;
    [[nodiscard]] bool HasString(std::string_view key) const;

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // Overlays other's values by key onto the first element of the same kind; keys this set does not
    // declare are dropped.
    void SetValues(const RemoteConfigsStorage& other);
    // Overlays parsed texts by key; a text that does not parse for its element's kind keeps the old
    // value and logs "Failed to set <key>. Incorrect value <text>". Map keys not declared are ignored; a
    // key declared twice takes the text in its first element only.
    void SetValues(const RemoteConfigTexts& texts);
    // Adds every element as key -> value (kinds bool, int, float, string; array order). Returns false
    // and names the key in *duplicateKey when the map already holds a key; the map then holds the
    // elements added before it.
    [[nodiscard]] bool TryGetValues(RemoteConfigValues& values, std::string* duplicateKey = nullptr) const;

    [[nodiscard]] RemoteConfigsStorage Clone() const { return *this; }
    // Same kinds, keys and order (values may differ).
    [[nodiscard]] bool HasSameShape(const RemoteConfigsStorage& other) const;

    friend bool operator==(const RemoteConfigsStorage&, const RemoteConfigsStorage&) = default;
};

}  // namespace Quenby::RemoteConfigs
