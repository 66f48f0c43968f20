/*
 * Reads the settings from a parsed JSON document in two passes over the same keys. The first pass
 * just logs entries that are unknown or of the wrong type; the second copies the valid ones over
 * the defaults. One bad entry therefore does not discard the others.
 */
#include "services/rate_us/RateUsSettings.h"

#include "platform/core/Log.h"

namespace Dravik::Ratings {

RateUsSettings RateUsSettings::Load(const nlohmann::json& document, std::string_view source) {
    RateUsSettings settings;
    if (!document.is_object()) {
        platform::Log::Warning("RateUsSettings", "Load", std::string(source) + ": not an object; defaults kept");
        return settings;
    }
    for (const auto& [key, value] : document.items()) {
        // Integers must be written as such: 4 is accepted, 4.0 is a floating-point value and is
        // skipped. A new setting has to be added both here and to the reads below.
        const bool known = (key == "estimateOnOpen" || key == "positiveEstimateBorder") ? value.is_number_integer()
                           : (key == "iOSAppID" || key == "androidPackageId" || key == "androidStorePattern" ||
                              key == "iOSStorePattern")
                               ? value.is_string()
                               : false;
        if (!known) {
            platform::Log::Warning("RateUsSettings", "Load",
                                   std::string(source) + ": " + key + " is unknown or of the wrong type; skipped");
        }
    }
    auto readInt = [&](const char* key, int& out) {
        // The contains check must come first, since operator[] on a const JSON object requires the
        // key to exist.
        if (document.contains(key) && document[key].is_number_integer()) {
            out = document[key].get<int>();
        }
    };
    auto readText = [&](const char* key, std::string& out) {
        if (document.contains(key) && document[key].is_string()) {
            out = document[key].get<std::string>();
        }
    };
    readInt("estimateOnOpen", settings.estimateOnOpen);
    readInt("positiveEstimateBorder", settings.positiveEstimateBorder);
    readText("iOSAppID", settings.iOSAppID);
    readText("androidPackageId", settings.androidPackageId);
    readText("androidStorePattern", settings.androidStorePattern);
    readText("iOSStorePattern", settings.iOSStorePattern);
    return settings;
}

}  // namespace Dravik::Ratings
