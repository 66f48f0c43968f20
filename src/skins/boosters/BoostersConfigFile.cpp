/*
 * Turns a file under configs/ into a JSON object that callers can load from without a check of
 * their own: a file that cannot be opened, a text that does not parse and a root that is no object
 * all give an empty object.
 */
#include "skins/boosters/BoostersConfigFile.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::Boosters {

nlohmann::ordered_json ReadBoostersConfigFile(const std::filesystem::path& assetsRoot, const std::string& name,
                                              std::string& source) {
    // Set before the file is opened, so the caller has the path for its own messages even when the
    // read fails.
    source = (assetsRoot / "configs" / name).string();
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::ordered_json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason) && json.is_object()) {
            return json;
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("BoostersConfigFile", "Read", source + ": " + reason + "; defaults used");
    return nlohmann::ordered_json::object();
}

}  // namespace brevok::Boosters
