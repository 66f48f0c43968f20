/*
 * Overlays two settings from a JSON record onto the values the struct already holds. Load first
 * warns about keys it does not know, then passes the two known names to a helper that writes a
 * field only after its type and range have been accepted. A bad member therefore costs a warning
 * and does not stop the other from being read.
 */
#include "app/remote_configs/CloudRemoteConfigProviderConfigs.h"

#include <string>

#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {
namespace {

void ReadNonNegative(const nlohmann::ordered_json& json, const char* name, int& field,
                     std::string_view source) {
    auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    // Checked as long long before narrowing: the upper bound of 1,000,000,000 fits a 32-bit int,
    // so get<int> below cannot wrap. 3000.0 is refused too, because the JSON library holds it as a
    // float.
    if (!found->is_number_integer() || found->get<long long>() < 0 ||
        found->get<long long>() > 1'000'000'000) {
        platform::Log::Warning("CloudRemoteConfigProviderConfigs", "Load",
                               std::string(source) + ": '" + name + "' is not a non-negative integer; kept " +
                                   std::to_string(field));
        return;
    }
    field = found->get<int>();
}

}  // namespace

void CloudRemoteConfigProviderConfigs::Load(const nlohmann::ordered_json& json, std::string_view source) {
    if (!json.is_object()) {
        platform::Log::Warning("CloudRemoteConfigProviderConfigs", "Load",
                               std::string(source) + ": not an object; defaults kept");
        return;
    }
    for (const auto& [name, value] : json.items()) {
        if (name != "max_fetch_wait_time_ms" && name != "cache_expired_time_hours") {
            platform::Log::Warning("CloudRemoteConfigProviderConfigs", "Load",
                                   std::string(source) + ": unknown key '" + name + "' skipped");
        }
    }
    ReadNonNegative(json, "max_fetch_wait_time_ms", MaxFetchWaitTime, source);
    ReadNonNegative(json, "cache_expired_time_hours", CacheExpiredTime, source);
}

}  // namespace Quenby::RemoteConfigs
