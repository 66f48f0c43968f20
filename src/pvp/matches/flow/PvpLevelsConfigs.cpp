/*
 * Turns parsed JSON into the level list, keeping the order of the entries. A malformed entry costs
 * only itself, and without a usable list the caller gets an empty one.
 */
#include "pvp/matches/flow/PvpLevelsConfigs.h"

#include "platform/core/Log.h"

namespace brevok::Pvp {

PvpLevelsConfigs PvpLevelsConfigs::Load(const nlohmann::json& json, const std::string& source) {
    PvpLevelsConfigs configs;
    const auto levels = json.find("levels");
    // find on a root that is not an object returns end(), so that case is logged here too.
    if (levels == json.end() || !levels->is_array()) {
        platform::Log::Error("PvpLevelsConfigs", "Load", source + ": no \"levels\" list");
        return configs;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const nlohmann::json& entry = (*levels)[i];
        // value() throws on a non-object, so such an entry becomes empty strings and is skipped
        // below.
        const std::string id = entry.is_object() ? entry.value("id", std::string()) : std::string();
        const std::string key = entry.is_object() ? entry.value("level", std::string()) : std::string();
        if (id.empty() || key.empty()) {
            platform::Log::Error("PvpLevelsConfigs", "Load",
                                 source + ": levels[" + std::to_string(i) + "] needs an id and a level key");
            continue;
        }
        configs.Levels.emplace_back(id, key);
    }
    return configs;
}

}  // namespace brevok::Pvp
