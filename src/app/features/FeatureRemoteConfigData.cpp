/*
 * Reads and writes a feature's gate values as a JSON object. Load replaces just the members it
 * finds with a fitting type, so whatever the struct held before serves as the default. Save writes
 * the same three keys, so its output loads back without warnings.
 */
#include "app/features/FeatureRemoteConfigData.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {
namespace {

void Skip(std::string_view source, const std::string& why) {
    platform::Log::Warning("FeatureRemoteConfigData", "Load", std::string(source) + ": " + why);
}

bool FitsInt(const nlohmann::ordered_json& value) {
    // Unsigned values are tested first because is_number_integer is also true for them, and
    // reading a huge one as int64 would wrap: 18446744073709551615 would turn into -1 and pass.
    // 3000000000 is refused here, and a fractional number such as 5.0 fails both tests.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

}  // namespace

void FeatureRemoteConfigData::Load(const nlohmann::ordered_json& json, std::string_view source) {
    if (!json.is_object()) {
        Skip(source, "not an object; defaults kept");
        return;
    }
    for (const auto& [name, value] : json.items()) {
        if (name == "ignore_remote_config" || name == "is_enabled") {
            // A bad member is skipped alone; the loop goes on with the others.
            if (!value.is_boolean()) {
                Skip(source, "'" + name + "' is not true or false; skipped");
                continue;
            }
            (name == "is_enabled" ? IsEnabled : IgnoreRemoteConfig) = value.get<bool>();
        } else if (name == "activate_from_level") {
            if (!FitsInt(value)) {
                Skip(source, "'activate_from_level' is not a 32-bit integer; skipped");
                continue;
            }
            ActivateFromLevel = value.get<int>();
        } else {
            Skip(source, "unknown key '" + name + "' skipped");
        }
    }
}

nlohmann::ordered_json FeatureRemoteConfigData::Save() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ignore_remote_config"] = IgnoreRemoteConfig;
    json["is_enabled"] = IsEnabled;
    json["activate_from_level"] = ActivateFromLevel;
    return json;
}

}  // namespace Quenby::RemoteConfigs
