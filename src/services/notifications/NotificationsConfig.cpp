/*
 * Reads the settings from JSON, tolerating bad entries: each is logged and skipped while the rest
 * still apply. TryLoadShipped parses the file and passes the record to Load.
 */
#include "services/notifications/NotificationsConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::Notifications {

// False does not mean that out is unchanged. With {"isLogsEnabled": true, "x": 1} the flag becomes
// true, "x" is logged and the result is false. An empty object returns true and changes nothing.
bool NotificationsConfig::Load(const nlohmann::json& record, const char* source, NotificationsConfig& out) {
    if (!record.is_object()) {
        platform::Log::Warning("NotificationsConfig", "Load", std::string(source) + ": not a JSON object");
        return false;
    }
    bool clean = true;
    for (const auto& [key, value] : record.items()) {
        if (key == "isLogsEnabled" && value.is_boolean()) {
            out.IsLogsEnabled = value.get<bool>();
        } else {
            const std::string why = key == "isLogsEnabled"
                                        ? "\"isLogsEnabled\" must be true or false; default kept"
                                        : "unknown key '" + key + "' skipped";
            platform::Log::Warning("NotificationsConfig", "Load", std::string(source) + ": " + why);
            clean = false;
        }
    }
    return clean;
}

bool NotificationsConfig::TryLoadShipped(const std::filesystem::path& assetsRoot, NotificationsConfig& out) {
    const std::filesystem::path path = assetsRoot / "configs" / "notifications.json";
    nlohmann::json record;
    // Load runs only when the file parsed, so an unreadable file leaves out as it was.
    return platform::Json::TryParseFile(path.string(), record) && Load(record, path.string().c_str(), out);
}

}  // namespace Dravik::Notifications
