// The JSON form of a storage record, shared by the saved copies ("rc_" + id) and the shipped consumer
// defaults: {"_boolElements":[{"_key":..,"_value":..}],"_intElements":[..],"_floatElements":[..],
// "_stringElements":[..]}, members in that order, no indentation. Reading is strict about types (an int
// element holds an integer, a float element a number) so a damaged copy is reported instead of half
// read; a missing array reads as empty. Pure functions, any thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/remote_configs/RemoteConfigsStorage.h"

namespace Quenby::RemoteConfigs {

class RemoteConfigsStorageJson {
public:
    [[nodiscard]] static std::string ToText(const RemoteConfigsStorage& storage);
    [[nodiscard]] static nlohmann::ordered_json ToJson(const RemoteConfigsStorage& storage);

    // Fills storage from text; on failure storage is unchanged and *error says what was wrong.
    [[nodiscard]] static bool TryFromText(std::string_view text, RemoteConfigsStorage& storage,
                                          std::string* error = nullptr);
    [[nodiscard]] static bool TryFromJson(const nlohmann::ordered_json& json, RemoteConfigsStorage& storage,
                                          std::string* error = nullptr);
};

}  // namespace Quenby::RemoteConfigs
