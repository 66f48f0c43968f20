#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"

#include <cmath>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

class Reader {
public:
    Reader(const nlohmann::json& json, std::string_view source) : _json(json), _source(source) {}

    void Read(const char* key, int& field) const {
        if (const nlohmann::json* value = Find(key)) {
            if (value->is_number_integer()) {
                field = value->get<int>();
            } else {
                Error(key, "is not a whole number; its default is kept");
            }
        }
    }
    void Read(const char* key, float& field) const {
        if (const nlohmann::json* value = Find(key)) {
            if (value->is_number() && std::isfinite(value->get<double>())) {
                field = value->get<float>();
            } else {
                Error(key, "is not a finite number; its default is kept");
            }
        }
    }
    void Read(const char* key, std::string& field) const {
        if (const nlohmann::json* value = Find(key)) {
            if (value->is_string()) {
                field = value->get<std::string>();
            } else {
                Error(key, "is not a text; its default is kept");
            }
        }
    }
    void SkipUnknown(std::initializer_list<std::string_view> known) const {
        if (!_json.is_object()) {
            return;
        }
        for (const auto& [key, value] : _json.items()) {
            bool isKnown = false;
            for (std::string_view name : known) {
                isKnown = isKnown || key == name;
            }
            if (!isKnown) {
                platform::Log::Warning("GoldRushObjectiveConfig", "Load",
                                       std::string(_source) + ": '" + key + "' is not a field; ignored");
            }
        }
    }

private:
    [[nodiscard]] const nlohmann::json* Find(const char* key) const {
        if (_json.is_object()) {
            if (auto found = _json.find(key); found != _json.end()) {
                return &*found;
            }
        }
        Error(key, "is missing; its default is kept");
        return nullptr;
    }
    void Error(const char* key, std::string_view why) const {
        platform::Log::Error("GoldRushObjectiveConfig", "Load",
                             std::string(_source) + ": '" + key + "' " + std::string(why));
    }

    const nlohmann::json& _json;
    std::string_view _source;
};

}  // namespace

GoldRushObjectiveConfig GoldRushObjectiveConfig::Load(const nlohmann::json& json, std::string_view source) {
    GoldRushObjectiveConfig config;
    const Reader reader(json, source);
    reader.Read("mineCount", config._mineCount);
    reader.Read("targetScore", config._targetScore);
    reader.Read("miningRate", config._miningRate);
    reader.Read("goldMineViewTemplate", config._goldMineViewTemplate);
    reader.Read("mineTargetMultiplier", config._mineTargetMultiplier);
    reader.Read("ownMineDefenseMultiplier", config._ownMineDefenseMultiplier);
    reader.SkipUnknown({"mineCount", "targetScore", "miningRate", "goldMineViewTemplate",
                        "mineTargetMultiplier", "ownMineDefenseMultiplier"});
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
