#include "battle/levels/LevelsContainer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {

const LevelConfig* LevelsContainer::Find(std::string_view levelId) const {
    for (const LevelConfig& level : _levels) {
        if (level.Id() == levelId) {
            return &level;
        }
    }
    return nullptr;
}

const LevelConfig* LevelsContainer::GetLevel(std::string_view levelId) const {
    const LevelConfig* level = Find(levelId);
    if (!level) {
        platform::Log::Error("LevelsContainer", "GetLevel", "Level not found: " + std::string(levelId));
    }
    return level;
}

LevelConfig* LevelsContainer::GetLevel(std::string_view levelId) {
    return const_cast<LevelConfig*>(std::as_const(*this).GetLevel(levelId));
}

void LevelsContainer::Load(const nlohmann::json& document, std::string_view source) {
    _levels.clear();
    const auto it = document.find("levels");
    if (it == document.end() || !it->is_array()) {
        platform::Log::Warning("LevelsContainer", "Load", std::string(source) + ": no array \"levels\"");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string place = std::string(source) + ": levels[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("template") ||
            !entry["template"].is_string()) {
            platform::Log::Warning("LevelsContainer", "Load", place + " needs a text \"id\" and \"template\"");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "id" && key != "template") {
                platform::Log::Warning("LevelsContainer", "Load", place + ": unknown key \"" + key + "\"");
            }
        }
        _levels.emplace_back(entry["id"].get<std::string>(), entry["template"].get<std::string>());
    }
}

}  // namespace brevok::Gameplays
