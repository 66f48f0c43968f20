/*
 * Loads a whole file as text and parses it, returning a JSON object on every path so that callers
 * need no failure branch.
 */
#include "offers/system/OfferConfigFile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::OfferSystem {

nlohmann::json ReadOfferConfigFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Preset for a stream that does not open, where no parser runs to give a reason.
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason) && json.is_object()) {
            return json;
        }
        // Text such as [1, 2] parses but fails the is_object test; if no reason is left, this
        // supplies one for the log.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("OfferConfigFile", "Read", path.string() + ": " + reason + "; defaults used");
    return nlohmann::json::object();
}

}  // namespace brevok::OfferSystem
