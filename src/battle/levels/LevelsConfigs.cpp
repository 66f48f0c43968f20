/*
 * Replaces the level ids of the two funnels, from a JSON document or from lists given by the
 * caller. Each replacement raises the version by one, so a Load raises it by two even when the ids
 * come out the same.
 */
#include "battle/levels/LevelsConfigs.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// An entry that is not text is dropped and the ids after it move up: ["a", 7, "b"] gives a at 0
// and b at 1. The empty list returned for a missing array replaces the old ids.
std::vector<std::string> ReadIds(const nlohmann::json& document, const char* key, std::string_view source) {
    std::vector<std::string> ids;
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array()) {
        platform::Log::Warning("LevelsConfigs", "Load", std::string(source) + ": no array \"" + key + "\"");
        return ids;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& id = (*it)[i];
        if (id.is_string()) {
            ids.push_back(id.get<std::string>());
        } else {
            platform::Log::Warning(
                "LevelsConfigs", "Load",
                std::string(source) + ": " + key + "[" + std::to_string(i) + "] is no level id");
        }
    }
    return ids;
}

}  // namespace

void LevelsConfigs::SetLinearLevels(std::vector<std::string> ids) {
    _levels.SetBalance(std::move(ids));
    ++_version;
}

void LevelsConfigs::SetRepeatLevels(std::vector<std::string> ids) {
    _repeatLevels.SetBalance(std::move(ids));
    ++_version;
}

void LevelsConfigs::Load(const nlohmann::json& document, std::string_view source) {
    SetLinearLevels(ReadIds(document, "linearFunnel", source));
    SetRepeatLevels(ReadIds(document, "repeatFunnel", source));
}

}  // namespace brevok::Gameplays
