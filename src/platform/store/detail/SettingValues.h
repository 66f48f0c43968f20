// The key -> typed value table both settings stores keep in memory; not for use outside them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace platform::detail {

using SettingValue = std::variant<int, float, std::string>;

struct StringViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class SettingValues {
public:
    // The value under key, or null; valid until the table changes.
    [[nodiscard]] const SettingValue* Find(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    [[nodiscard]] bool Has(std::string_view key) const { return Find(key) != nullptr; }
    [[nodiscard]] std::size_t Size() const { return _values.size(); }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // False when the key was missing.
    bool Erase(std::string_view key);
    void Clear() { _values.clear(); }

private:
    SettingValue& Slot(std::string_view key);

    std::unordered_map<std::string, SettingValue, StringViewHash, std::equal_to<>> _values;
};

}  // namespace platform::detail
