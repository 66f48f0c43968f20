// The one way features read remote values: typed getters over a storage manager's current value set,
// always with the caller's own fallback. Values are read anew on every call, so a reader sees new
// values as soon as the app's state moves; do not cache them across frames.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigValueParser.h"

namespace Quenby::RemoteConfigs {

namespace RemoteConfigsExtensions {

[[nodiscard]] std::string GetString(const RemoteConfigStorageManager& manager, std::string_view key,
                                    std::string_view defaultValue = {});
[[nodiscard]] int GetInt(const RemoteConfigStorageManager& manager, std::string_view key,
                         int defaultValue = 0);
[[nodiscard]] float GetFloat(const RemoteConfigStorageManager& manager, std::string_view key,
                             float defaultValue = 0.0f);
[[nodiscard]] bool GetBool(const RemoteConfigStorageManager& manager, std::string_view key,
                           bool defaultValue = false);

// An enumeration read from the key's text: a member name (letter case ignored) or a number. An empty
// or unknown text falls back to the int element of the same key, and to defaultValue without one.
// members lists the enumeration's names with their values.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] E GetEnum(const RemoteConfigStorageManager& manager, std::string_view key, E defaultValue,
                        std::type_identity_t<std::span<const std::pair<std::string_view, E>>> members) {
    const std::string text = GetString(manager, key);
    if (!text.empty()) {
        for (const auto& [name, member] : members) {
            if (RemoteConfigValueParser::EqualsIgnoreCase(text, name)) {
                return member;
            }
        }
        int number = 0;
        if (RemoteConfigValueParser::TryReadInt(text, number)) {
            return static_cast<E>(number);
        }
    }
    return static_cast<E>(GetInt(manager, key, static_cast<int>(defaultValue)));
}

}  // namespace RemoteConfigsExtensions

}  // namespace Quenby::RemoteConfigs
