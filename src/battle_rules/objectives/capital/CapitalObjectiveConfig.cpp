#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"

#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Reads one record's fields: a missing or bad field is an error and keeps its default; keys the
// record has but nobody asked for are logged when the reader goes.
class FieldReader {
public:
    FieldReader(const nlohmann::json& record, std::string where)
        : _record(record), _where(std::move(where)) {}
    ~FieldReader() {
        for (const auto& [name, value] : _record.items()) {
            if (!_known.contains(name)) {
                platform::Log::Warning("CapitalObjectiveConfig", "Load",
                                       _where + ": '" + name + "' is not a field; ignored");
            }
        }
    }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // A finite number of at least 0.
    void Read(const char* name, float& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_number() && std::isfinite(value->get<double>()) && value->get<double>() >= 0.0) {
                field = value->get<float>();
            } else {
                Error(name, "is not a number of at least 0");
            }
        }
    }
    // Two finite numbers, [x, y].
    void Read(const char* name, glm::vec2& field) {
        if (const nlohmann::json* value = Find(name)) {
            if (value->is_array() && value->size() == 2 && IsFinite((*value)[0]) && IsFinite((*value)[1])) {
                field = {(*value)[0].get<float>(), (*value)[1].get<float>()};
            } else {
                Error(name, "is not a pair of numbers [x, y]");
            }
        }
    }
    // The nested record; null (an error) when missing or not a record.
    const nlohmann::json* Record(const char* name) {
        const nlohmann::json* value = Find(name);
        if (value != nullptr && !value->is_object()) {
            Error(name, "is not a record");
            return nullptr;
        }
        return value;
    }

private:
    static bool IsFinite(const nlohmann::json& value) {
        return value.is_number() && std::isfinite(value.get<double>());
    }
    const nlohmann::json* Find(const char* name) {
        _known.insert(name);
        const auto found = _record.find(name);
        if (found == _record.end()) {
            Error(name, "is missing");
            return nullptr;
        }
        return &*found;
    }
    void Error(const char* name, const char* why) const {
        platform::Log::Error("CapitalObjectiveConfig", "Load",
                             _where + ": '" + name + "' " + why + "; its default is kept");
    }

    const nlohmann::json& _record;
    std::string _where;
    std::set<std::string> _known;
};

}  // namespace

CapitalObjectiveConfig CapitalObjectiveConfig::Load(const nlohmann::json& json, std::string_view source) {
    CapitalObjectiveConfig config;
    if (!json.is_object()) {
        platform::Log::Error("CapitalObjectiveConfig", "Load",
                             std::string(source) + ": the config is not a record; the defaults are kept");
        return config;
    }
    FieldReader reader(json, std::string(source));
    reader.Read("enemyCapitalTargetMultiplier", config._enemyCapitalTargetMultiplier);
    reader.Read("ownCapitalDefenseMultiplier", config._ownCapitalDefenseMultiplier);
    reader.Read("ownCapitalUnderAttackDefenseMultiplier", config._ownCapitalUnderAttackDefenseMultiplier);
    if (const nlohmann::json* crown = reader.Record("capitalCrownTemplate")) {
        FieldReader crownReader(*crown, std::string(source) + ": capitalCrownTemplate");
        CapitalCrownSettings& settings = config._capitalCrownTemplate;
        crownReader.Read("defaultLocalPosition", settings.DefaultLocalPosition);
        crownReader.Read("shieldLocalOffset", settings.ShieldLocalOffset);
        crownReader.Read("ironDefenceLocalOffset", settings.IronDefenceLocalOffset);
        crownReader.Read("moveDuration", settings.MoveDuration);
    }
    return config;
}

}  // namespace brevok::Gameplays::CombatObjectives
