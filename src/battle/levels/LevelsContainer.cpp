/*
 * Turns the JSON catalogue into level configs and finds them by id. Load goes through the entries,
 * ReadStages through an entry's stage lists, and ReadStage with ReadUpgrades parses one stage. The
 * inner two report bad data by throwing and ReadStages catches it per stage, so one bad stage
 * costs neither its level nor the rest of the load. Lookups scan the vector from the front and
 * return pointers into it, so a pointer taken before a Load must not be used after it.
 */
#include "battle/levels/LevelsContainer.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays {
namespace {

// Each item is a pair such as ["Speed", 1.5]. A short pair, a wrong type or an unknown name
// throws, so a single bad pair rejects the whole stage.
std::vector<UpgradeValueData> ReadUpgrades(const nlohmann::json& pairs) {
    static const std::pair<const char*, app::EUpgradeType> Names[] = {
        {"Limit", app::EUpgradeType::Limit},
        {"Start", app::EUpgradeType::Start},
        {"Spawn", app::EUpgradeType::Spawn},
        {"Speed", app::EUpgradeType::Speed},
        {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn}};
    std::vector<UpgradeValueData> upgrades;
    for (const nlohmann::json& pair : pairs) {
        const std::string name = pair.at(0).get<std::string>();
        const auto it = std::find_if(std::begin(Names), std::end(Names),
                                     [&](const auto& entry) { return name == entry.first; });
        if (it == std::end(Names)) {
            throw std::invalid_argument("unknown upgrade type \"" + name + "\"");
        }
        upgrades.emplace_back(it->second, pair.at(1).get<float>());
    }
    return upgrades;
}

LevelStageConfig ReadStage(const nlohmann::json& stage) {
    EStageDifficulty difficulty = EStageDifficulty::NONE;
    // A missing difficulty takes the label NONE, which is then looked up among the names like a
    // written one.
    const std::string label = stage.value("difficulty", std::string("NONE"));
    bool known = false;
    for (const auto& [name, value] : StageDifficultyNames()) {
        if (name == label) {
            difficulty = value;
            known = true;
        }
    }
    if (!known) {
        throw std::invalid_argument("unknown difficulty \"" + label + "\"");
    }
    // This is the one required key of a stage: at() throws without it, while the other reads have
    // a default. value() still throws when a key is present with a type that does not convert.
    const nlohmann::json& botsJson = stage.at("bots");
    BotsStageData bots;
    bots.MaxCount = botsJson.value("maxCount", 0);
    bots.PresetGroupId = botsJson.value("presetGroupId", std::string());
    bots.BehaviourGroupId = botsJson.value("behaviourGroupId", std::string());
    const nlohmann::json skins = botsJson.value("skins", nlohmann::json::object());
    bots.Skins = {skins.value("Building", std::string()), skins.value("Fighter", std::string()),
                  skins.value("Leader", std::string()), skins.value("Color", std::string())};
    bots.Upgrades.SetData(ReadUpgrades(botsJson.value("upgrades", nlohmann::json::array())));
    return LevelStageConfig(difficulty, ReadUpgrades(stage.value("neutral", nlohmann::json::array())), bots,
                            stage.value("winRewardsId", std::string()));
}

std::vector<LevelStageConfig> ReadStages(const nlohmann::json& entry, const char* key,
                                         const std::string& place) {
    std::vector<LevelStageConfig> stages;
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return stages;
    }
    // Stages left out close the gap: if [1] of three is bad, the old [2] gets index 1 in the list.
    // The indexing sits inside the try because it throws when the value is not an array.
    for (std::size_t i = 0; i < it->size(); ++i) {
        try {
            stages.push_back(ReadStage((*it)[i]));
        } catch (const std::exception& error) {
            platform::Log::Warning(
                "LevelsContainer", "Load",
                place + "." + key + "[" + std::to_string(i) + "] is left out: " + error.what());
        }
    }
    return stages;
}

}  // namespace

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
    // as_const picks the const overload; without it this method would call itself endlessly.
    // Casting const away is allowed because the container, and so its vector's elements, are not
    // const here.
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
        // The order of the tests matters: reading a missing key of a const object with [] is
        // undefined, so contains has to come before it.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
            !entry.contains("template") || !entry["template"].is_string()) {
            platform::Log::Warning("LevelsContainer", "Load",
                                   place + " needs a text \"id\" and \"template\"");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "id" && key != "template" && key != "linearStages" && key != "loopedStages") {
                platform::Log::Warning("LevelsContainer", "Load", place + ": unknown key \"" + key + "\"");
            }
        }
        _levels.emplace_back(entry["id"].get<std::string>(), entry["template"].get<std::string>(),
                             ReadStages(entry, "linearStages", place),
                             ReadStages(entry, "loopedStages", place));
    }
}

}  // namespace brevok::Gameplays
