/*
 * Reads the probe settings from a JSON object key by key, so one bad value is logged and skipped
 * while the good ones still reach the caller.
 */
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/connectivity/Connectivity.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {

bool ConnectivitySettings::TryLoadFile(const std::string& path, ConnectivitySettings& out) {
    nlohmann::json record;
    if (!Json::TryParseFile(path, record)) {
        return false;
    }
    // Returning here, as after a failed parse, leaves the caller's settings untouched.
    if (!record.is_object()) {
        Log::Warning("ConnectivitySettings", "TryLoadFile", path + ": not a JSON object; defaults kept");
        return false;
    }
    bool clean = true;
    auto warn = [&](const std::string& message) {
        Log::Warning("ConnectivitySettings", "TryLoadFile", path + ": " + message);
        clean = false;
    };
    for (const auto& [key, value] : record.items()) {
        if (key == "probeAddress") {
            if (value.is_string()) {
                out.probeAddress = value.get<std::string>();
            } else {
                warn("\"probeAddress\" must be a text; none kept");
            }
        } else if (key == "timeoutSeconds") {
            // The type is tested first because reading a text as a double throws. 30 is accepted;
            // 0 and 45 are logged and leave the field as it was.
            if (value.is_number() && value.get<double>() > 0.0 && value.get<double>() <= 30.0) {
                out.timeoutSeconds = value.get<double>();
            } else {
                warn("\"timeoutSeconds\" must be within (0, 30]; 3 kept");
            }
        } else {
            warn("unknown key '" + key + "' skipped");
        }
    }
    return clean;
}

}  // namespace platform
